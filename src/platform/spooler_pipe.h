// A spooler: a command started without a shell that prints what it reads on its standard input.
// A text spooler's writes are converted from code page 437 to UTF-8 (control bytes such as line
// ends and form feeds pass unchanged); a spooler of bytes (a PDF, a printer's own codes) gets them
// as they are. What the spooler says on its standard output (a print server's job name) is kept
// as the stream's receipt instead of reaching the terminal. A spooler that stops reading makes the write fail (the broken pipe never
// ends the program); Close waits for it and fails when it ended before its input did or with an
// error status, with the last line of its own error text. Cancel drops the job: the spooler is
// stopped before it sees the end of its input, so it prints nothing.
//
// A full pipe and a spooler slow to end are waited for in steps of a tenth of a second, each
// reported to the stream's WaitWatcher; when the watcher gives up, the spooler is asked to end,
// then ended after half a second, and the write or the close fails as cancelled.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/status.h"

namespace torv {

enum class SpoolerInput { kText, kBytes };

// Fails when there are no words or the command cannot be started.
Status StartSpooler(const std::vector<std::string>& words, SpoolerInput input,
                    std::unique_ptr<OutputStream>* out);

}  // namespace torv
