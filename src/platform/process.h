// What the programs take from their process: the state file's location from the environment, the
// folder of the running executable, the signals of failed writes, and ending the process with
// standard output flushed.
#pragma once

#include <string>

namespace torv {

inline constexpr const char* kStateVariable = "TORVANE_STATE";
inline constexpr const char* kDefaultStateFile = "TORVANE.STA";

// The state file named by TORVANE_STATE. When the variable is unset or empty, TORVANE.STA in the
// current folder, and the variable is set to that file's absolute path so that a sibling started
// later finds the same file.
std::string ResolveStateFilePath();

// The state file the process uses, as ResolveStateFilePath left it named, without changing the
// environment: a report file must never replace it.
std::string StateFilePath();

// The folder of the running executable (from /proc/self/exe); empty when it cannot be told.
std::string ExecutableFolder();

// A write to a reader that has gone (a spooler that ended) or past the file-size limit (ulimit -f)
// fails (EPIPE, EFBIG) like a full disk; neither SIGPIPE nor SIGXFSZ ends the program. Both stay
// ignored in programs started by exec; a spawned spooler gets them back at their defaults.
void IgnoreWriteFailureSignals();

// The exit status that a shell shows for a command a closed pipe ended (128 + SIGPIPE): a run
// whose standard output lost its reader ends with it, quietly.
int BrokenPipeExitStatus();

// Flushes standard output and ends the process with `status`.
[[noreturn]] void EndProcess(int status);

}  // namespace torv
