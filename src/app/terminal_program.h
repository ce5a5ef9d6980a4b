// The start that the suite's programs on the real terminal share: the handed-over block is
// received, the terminal taken, and a launcher made that gives the terminal back before it execs a
// sibling and takes it again when the exec failed.
#pragma once

#include <functional>
#include <string_view>

#include "platform/resumable_console.h"
#include "platform/sibling_launcher.h"
#include "session/session.h"

namespace torv {

// What a program's body runs on once the terminal is taken.
struct TerminalProgram {
  ResumableConsole& console;
  Session& session;
  SiblingLauncher& launcher;
};

// Receives the block from the state file (ReceiveSuiteState: a refused file or a blank block ends
// the program here), takes the terminal and runs `body`, whose result is the exit status. When the
// terminal cannot be taken, or cannot be taken again after a failed exec, one line on standard
// error naming `program` and exit status 1. The terminal is given back before this returns.
int RunOnTerminal(std::string_view program, const std::function<int(const TerminalProgram&)>& body);

}  // namespace torv
