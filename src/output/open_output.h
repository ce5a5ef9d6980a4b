// Opening the one output channel of a print run by its name: "SCRN:" is the program's own screen,
// the printer ports LPT1: LPT2: COM1: COM2: lead where the machine maps them, and every other
// name is a file, created or emptied. A name is only ever a device of the table or a file name;
// it is never run as a command. A PDF document (a file, or a port's path, whose name ends in
// ".pdf" in any case) replaces its file as a whole when the output is closed, so that a run given
// up on leaves no half-written document under that name.
#pragma once

#include <memory>
#include <string_view>

#include "output/print_context.h"
#include "platform/file_system.h"
#include "platform/status.h"

namespace torv {

// Whether output of that name (the stored padding dropped) is a PDF document.
bool NamesPdfDocument(const PrintContext& context, std::string_view name);

Status OpenOutputChannel(const PrintContext& context, std::string_view name,
                         std::unique_ptr<OutputStream>* out);

}  // namespace torv
