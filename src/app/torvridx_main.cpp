// torvridx: the report-index program on the terminal. Run without arguments it takes everything
// from the handed-over state block and the option file; the words it knows after its name are
// the commands of kCommands.
#include <iostream>
#include <span>
#include <string_view>

#include "app/terminal_program.h"
#include "platform/process.h"
#include "program_version.h"
#include "shell/startup.h"

namespace {

constexpr const char* kProgram = "torvridx";
constexpr const char* kUsage =
    "usage: torvridx\n"
    "       torvridx --help | --version\n"
    "Runs the report-index program on the terminal with the settings block of the state file\n"
    "(TORVANE_STATE, else TORVANE.STA in the current folder) and the index options of\n"
    "TORVRIDX.OPT in the current folder. F1 changes the file names, F2 the printer, F4 the index\n"
    "options, F5 prints the index, F9 hands the settings to torvmenu.\n";

int RunOnTheTerminal() {
  torv::IgnoreWriteFailureSignals();
  return torv::RunOnTerminal(kProgram, [](const torv::TerminalProgram& program) {
    torv::ProgramState state(program.session, program.launcher);
    torv::RunProgram(state);
    return 0;
  });
}

int ShowUsage(std::span<char*>) {
  std::cout << kUsage;
  return 0;
}

int ShowVersion(std::span<char*>) {
  std::cout << kProgram << " " << torv::kProgramVersion << "\n";
  return 0;
}

// A word after the program's name and what it runs, given the arguments after the word.
struct Command {
  std::string_view word;
  int (*run)(std::span<char*> arguments);
};
constexpr Command kCommands[] = {
    {"--help", ShowUsage},
    {"--version", ShowVersion},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) return RunOnTheTerminal();
  for (const Command& command : kCommands) {
    if (argv[1] == command.word) return command.run(std::span<char*>(argv + 2, argv + argc));
  }
  std::cerr << kUsage;
  return 2;
}
