// torvridx: the report-index program on the terminal. Run without arguments it takes everything
// from the handed-over state block and the option file; the words it knows after its name are
// the commands of kCommands, `print` among them, which prints the index without the terminal.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/terminal_program.h"
#include "batch/print_arguments.h"
#include "batch/print_command.h"
#include "platform/process.h"
#include "session/command_line.h"
#include "shell/startup.h"

namespace {

constexpr const char* kProgram = "torvridx";

std::string Usage() {
  return "usage: torvridx\n"
         "       " +
         std::string(torv::kPrintSynopsis) +
         "       torvridx --help | --version\n"
         "Runs the report-index program on the terminal with the settings block of the state\n"
         "file (TORVANE_STATE, else TORVANE.STA in the current folder) and the index options of\n"
         "TORVRIDX.OPT in the current folder. F1 changes the file names, F2 the printer, F4 the\n"
         "index options, F5 prints the index, F9 hands the settings to torvmenu.\n"
         "torvridx print prints the index as F5 does, without the screens, for a script;\n"
         "torvridx print --help tells its options.\n";
}

int RunOnTheTerminal() {
  torv::IgnoreWriteFailureSignals();
  return torv::RunOnTerminal(kProgram, [](const torv::TerminalProgram& program) {
    torv::ProgramState state(program.session, program.launcher);
    torv::RunProgram(state);
    return 0;
  });
}

int PrintFromAScript(std::span<char*> arguments) {
  return torv::RunPrintCommand(std::vector<std::string>(arguments.begin(), arguments.end()));
}

const std::string kUsageText = Usage();
const torv::ProgramUsage kUsage = {kProgram, kUsageText};

int ShowUsage(std::span<char*>) { return torv::ShowUsage(kUsage); }
int ShowVersion(std::span<char*>) { return torv::ShowVersion(kUsage); }

// A word after the program's name and what it runs, given the arguments after the word.
struct Command {
  std::string_view word;
  int (*run)(std::span<char*> arguments);
};
constexpr Command kCommands[] = {
    {"--help", ShowUsage},
    {"-h", ShowUsage},
    {"--version", ShowVersion},
    {"print", PrintFromAScript},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) return RunOnTheTerminal();
  for (const Command& command : kCommands) {
    if (argv[1] == command.word) return command.run(std::span<char*>(argv + 2, argv + argc));
  }
  std::string_view word = argv[1];
  bool option = !word.empty() && word[0] == '-';
  return torv::CommandLineFault(
      kUsage, (option ? "unknown option " : "unknown command ") + std::string(word));
}
