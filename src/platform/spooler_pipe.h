// A spooler: a command started without a shell that prints what it reads on its standard input.
// A text spooler's writes are converted from code page 437 to UTF-8 (control bytes such as line
// ends and form feeds pass unchanged); a spooler of bytes (a PDF, a printer's own codes) gets them
// as they are. What the spooler says on its standard output (a print server's job name) is kept
// as the stream's receipt instead of reaching the terminal. A spooler that has ended makes the
// next write fail; Close waits for it and fails when it left part of its input unread ("lp: took
// 0 of 12,118 bytes and exited"), also when all of it fit the pipe, or ended with an error status;
// the failure carries the last line of its own error text. Cancel drops the job: the spooler is
// stopped before it sees the end of its input, so it prints nothing. An ending signal stops it
// the same way (ending_signals.h).
//
// A full pipe and a spooler slow to end are waited for in steps of a tenth of a second, each
// reported to the stream's WaitWatcher; when the watcher gives up, the spooler is asked to end,
// then ended after half a second, and the write or the close fails as cancelled. A write after
// the failure that told of its early end fails as cancelled too: the failure was told once.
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

// The print server's client (lp, lpr), which must never see part of a job: the bytes go into an
// unnamed file in memory, and Close starts the client with the finished file as its standard
// input and then acts as a spooler's Close (its status, its error text, what it left unread, its
// receipt). Cancel, dropping the stream or an ending signal before Close starts nothing. Fails
// when there are no words or no such file can be made.
Status StartDocumentSpooler(const std::vector<std::string>& words,
                            std::unique_ptr<OutputStream>* out);

}  // namespace torv
