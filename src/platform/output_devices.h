// The printer ports LPT1: LPT2: COM1: COM2: on this machine. Each leads to the target named by the
// environment variable TORVANE_LPT1, TORVANE_LPT2, TORVANE_COM1 or TORVANE_COM2 (an empty value
// counts as unset). A target that begins with "|" is a spooler command, split into words at
// blanks and started without a shell, whose standard input receives the output as UTF-8; any
// other target is a path that is created or emptied (a file) or opened for writing (a device)
// and receives the bytes as they are. Defaults: LPT1: "|lp -s", LPT2: "|lp -s -d LPT2",
// COM1: "/dev/ttyS0", COM2: "/dev/ttyS1".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/status.h"

namespace torv {

// Opens the target of a port: a spooler (failing when it cannot be started) or a path through
// files. Invalid for a name that is no printer port.
Status OpenPrinterPort(std::string_view port, FileSystem& files,
                       std::unique_ptr<OutputStream>* out);

}  // namespace torv
