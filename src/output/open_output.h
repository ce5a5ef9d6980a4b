// Opening a named destination's channel: the printer ports LPT1: LPT2: COM1: COM2: lead where the
// machine maps them, "SCRN:" is the program's own screen, and every other name is a file. A name
// is only ever a device of the table or a file name; it is never run as a command. A file (a
// report file, or a port's path) is replaced as a whole when the output is closed: a run refused
// or given up before its first line leaves the old file as it was.
#pragma once

#include <memory>

#include "output/destination.h"
#include "output/print_context.h"
#include "platform/file_system.h"
#include "platform/status.h"

namespace torv {

// The program's own screen, as its caller opens it.
Status OpenScreenOutput(const PrintContext& context, std::unique_ptr<OutputStream>* out);
// The output of the destination's name.
Status OpenNamedOutput(const PrintContext& context, const Destination& destination,
                       std::unique_ptr<OutputStream>* out);

// The destination's channel, the way its kind opens.
Status OpenDestination(const PrintContext& context, const Destination& destination,
                       std::unique_ptr<OutputStream>* out);

}  // namespace torv
