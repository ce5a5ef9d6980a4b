/*
 * Receives the suite's state first, takes the terminal second and runs the body last, so a refused
 * state returns its exit status before the terminal is touched. Two launchers serve the two
 * phases: one without hooks while there is no terminal to give back, then one whose hooks suspend
 * and resume the console around an exec.
 */
#include "app/terminal_program.h"

#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/terminal/terminal_console.h"
#include "platform/visible_text.h"
#include "session/hand_over.h"

namespace torv {
namespace {

Status StartTerminal(std::unique_ptr<Console>* console) {
  std::unique_ptr<TerminalConsole> terminal;
  Status started = TerminalConsole::Start(&terminal);
  if (started.ok()) *console = std::move(terminal);
  return started;
}

// The cast holds because StartTerminal, passed to the same ResumableConsole, only ever hands over
// a TerminalConsole. Change the two together.
void StopTerminal(Console& console) { static_cast<TerminalConsole&>(console).Stop(); }

}  // namespace

int RunOnTerminal(std::string_view program,
                  const std::function<int(const TerminalProgram&)>& body) {
  FileSystem& files = RealFileSystem();
  std::string state_path = ResolveStateFilePath();

  SuiteState suite;
  auto init_launcher = MakeExecLauncher(files, state_path);
  if (auto status =
          ReceiveSuiteState(files, state_path, *init_launcher, program, std::cerr, &suite)) {
    return *status;
  }

  ResumableConsole console(StartTerminal, StopTerminal);
  Status started = console.Resume();
  if (!started.ok()) {
    std::cerr << program << ": cannot use the terminal: " << VisibleText(started.message()) << "\n";
    return kExitCannotStart;
  }
  // A sibling's start gives the terminal back before the exec and takes it again when it failed.
  auto take_terminal_again = [&console, program] {
    Status resumed = console.Resume();
    if (resumed.ok()) return;
    std::cerr << program << ": cannot use the terminal again: " << VisibleText(resumed.message())
              << "\n";
    EndProcess(kExitCannotStart);
  };
  auto launcher =
      MakeExecLauncher(files, state_path, {[&console] { console.Suspend(); }, take_terminal_again});
  // The launcher's hooks hold references to the console, so the console is declared before it and
  // outlives it.
  Session session(console, files, suite);
  return body({console, session, *launcher});
}

}  // namespace torv
