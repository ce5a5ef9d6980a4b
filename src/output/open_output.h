// Opening the one output channel of a print run by its name: "SCRN:" is the program's own screen,
// the printer ports LPT1: LPT2: COM1: COM2: lead where the machine maps them, and every other
// name is a file. A name is only ever a device of the table or a file name; it is never run as a
// command. A file (a report file, or a port's path) is replaced as a whole when the output is
// closed: a run refused or given up before its first line leaves the old file as it was.
#pragma once

#include <memory>
#include <string_view>

#include "platform/file_system.h"
#include "platform/status.h"
#include "session/session.h"

namespace torv {

// Whether output of that name (the stored padding dropped) is a PDF document.
bool NamesPdfDocument(Session& session, std::string_view name);

Status OpenOutputChannel(Session& session, std::string_view name,
                         std::unique_ptr<OutputStream>* out);

}  // namespace torv
