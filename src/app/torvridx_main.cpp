// torvridx: the report-index program on the terminal. It takes no arguments: everything comes
// from the handed-over state block and the option file.
#include <iostream>

#include "app/terminal_program.h"
#include "platform/process.h"
#include "shell/startup.h"

int main(int argc, char**) {
  if (argc > 1) {
    std::cerr << "usage: torvridx (no arguments: the settings come from the state file named by "
                 "TORVANE_STATE)\n";
    return 2;
  }
  torv::IgnoreWriteFailureSignals();
  return torv::RunOnTerminal("torvridx", [](const torv::TerminalProgram& program) {
    torv::ProgramState state(program.session, program.launcher);
    torv::RunProgram(state);
    return 0;
  });
}
