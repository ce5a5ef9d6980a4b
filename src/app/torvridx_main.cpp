// torvridx: the report-index program on the terminal. It takes no arguments: everything comes
// from the handed-over state block and the option file.
#include <iostream>
#include <memory>
#include <string>

#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/resumable_console.h"
#include "platform/sibling_launcher.h"
#include "platform/terminal/terminal_console.h"
#include "shell/hand_over.h"
#include "shell/startup.h"

namespace {

constexpr const char* kProgram = "torvridx";

torv::Status StartTerminal(std::unique_ptr<torv::Console>* console) {
  std::unique_ptr<torv::TerminalConsole> terminal;
  torv::Status started = torv::TerminalConsole::Start(&terminal);
  if (started.ok()) *console = std::move(terminal);
  return started;
}

void StopTerminal(torv::Console& console) { static_cast<torv::TerminalConsole&>(console).Stop(); }

}  // namespace

int main(int argc, char**) {
  if (argc > 1) {
    std::cerr << "usage: torvridx (no arguments: the settings come from the state file named by "
                 "TORVANE_STATE)\n";
    return 2;
  }
  torv::IgnoreBrokenPipes();
  torv::FileSystem& files = torv::RealFileSystem();
  std::string state_path = torv::ResolveStateFilePath();

  torv::SuiteState suite;
  auto init_launcher = torv::MakeExecLauncher(files, state_path);
  if (auto status =
          torv::ReceiveSuiteState(files, state_path, *init_launcher, kProgram, std::cerr, &suite)) {
    return *status;
  }

  torv::ResumableConsole console(StartTerminal, StopTerminal);
  torv::Status started = console.Resume();
  if (!started.ok()) {
    std::cerr << kProgram << ": cannot use the terminal: " << started.message() << "\n";
    return torv::kExitCannotStart;
  }
  // F9 gives the terminal back before the exec and takes it again when the exec failed.
  auto take_terminal_again = [&console] {
    torv::Status resumed = console.Resume();
    if (resumed.ok()) return;
    std::cerr << kProgram << ": cannot use the terminal again: " << resumed.message() << "\n";
    torv::EndProcess(torv::kExitCannotStart);
  };
  auto menu_launcher = torv::MakeExecLauncher(
      files, state_path, {[&console] { console.Suspend(); }, take_terminal_again});
  torv::Session session(console, files, suite);
  torv::ProgramState state(session, *menu_launcher);
  torv::RunProgram(state);
  return 0;
}
