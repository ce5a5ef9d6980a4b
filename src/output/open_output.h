// Opening the one output channel of a print run by its name: "SCRN:" is the program's own screen,
// the printer ports LPT1: LPT2: COM1: COM2: lead where the machine maps them, and every other
// name is a file, created or emptied. A name is only ever a device of the table or a file name;
// it is never run as a command.
#pragma once

#include <memory>
#include <string_view>

#include "platform/file_system.h"
#include "platform/status.h"
#include "session/session.h"

namespace torv {

Status OpenOutputChannel(Session& session, std::string_view name,
                         std::unique_ptr<OutputStream>* out);

}  // namespace torv
