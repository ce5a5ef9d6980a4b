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

bool IsPrinterPort(std::string_view name);
// The target text of a port as the environment sets it, or the port's default.
std::string PrinterPortTarget(std::string_view port);
// Opens a target text: a spooler command (failing when it cannot be started) or a path.
Status OpenOutputTarget(std::string_view target, FileSystem& files,
                        std::unique_ptr<OutputStream>* out);
Status OpenPrinterPort(std::string_view port, FileSystem& files,
                       std::unique_ptr<OutputStream>* out);

}  // namespace torv
