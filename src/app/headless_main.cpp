// torvridx-headless [--attrs] SCRIPT: the program on an in-memory 80×25 console driven by a key
// script; screens go to standard output.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/headless_console.h"
#include "platform/key_script.h"
#include "platform/process.h"
#include "platform/sibling_launcher.h"
#include "platform/visible_text.h"
#include "program_version.h"
#include "session/hand_over.h"
#include "shell/startup.h"

namespace {

constexpr const char* kProgram = "torvridx-headless";
// Goes to standard output for --help, and to standard error with exit status 2 when the arguments
// are refused.
constexpr const char* kUsage =
    "usage: torvridx-headless [--attrs] SCRIPT\n"
    "       torvridx-headless --help | --version\n"
    "Runs torvridx on an in-memory 80x25 console, taking its keys from SCRIPT and writing each\n"
    "screen that SCRIPT asks for (`screen`) and the final one to standard output; --attrs adds\n"
    "each screen's attributes in hexadecimal.\n";

// Filled by ParseArguments; script is set only when that returns true, though attrs may be set
// even when it returns false.
struct Arguments {
  bool attrs = false;
  std::string script;
};

// False (usage on standard error) when the arguments are not SCRIPT with an optional --attrs
// before or after it.
bool ParseArguments(int argc, char** argv, Arguments* arguments) {
  // Everything except --attrs lands here, so a repeated --attrs does no harm and its place does
  // not matter.
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--attrs") == 0) {
      arguments->attrs = true;
    } else {
      words.emplace_back(argv[i]);
    }
  }
  // The tests run in this order so that words[0] and its first character exist before they are
  // read. An unknown option is refused by its dash; a script whose name starts with one can be
  // given as ./-name.
  if (words.size() != 1 || words[0].empty() || words[0][0] == '-') return false;
  arguments->script = words[0];
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // --help and --version count only when alone; beside another argument they reach ParseArguments,
  // which refuses them.
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::cout << kUsage;
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << kProgram << " " << torv::kProgramVersion << "\n";
    return 0;
  }
  Arguments arguments;
  if (!ParseArguments(argc, argv, &arguments)) {
    std::cerr << kUsage;
    return 2;
  }
  torv::FileSystem& files = torv::RealFileSystem();
  std::string text;
  torv::Status read = files.ReadWholeFile(arguments.script, &text);
  if (!read.ok()) {
    std::cerr << "torvridx-headless: cannot read the script " << torv::VisibleText(read.message())
              << "\n";
    return 2;
  }
  std::vector<torv::ScriptStep> steps;
  // The whole script is parsed before the session starts, so a mistake in its last step ends the
  // run with status 2 before any key is played.
  torv::Status parsed = torv::ParseKeyScript(text, &steps);
  if (!parsed.ok()) {
    std::cerr << "torvridx-headless: " << torv::VisibleText(arguments.script) << ": "
              << torv::VisibleText(parsed.message()) << "\n";
    return 2;
  }

  torv::IgnoreWriteFailureSignals();
  std::string state_path = torv::ResolveStateFilePath();
  // The launcher and ReceiveSuiteState get the same path, so both work with one state file.
  auto launcher = torv::MakeHeadlessLauncher(files, state_path, std::cout);
  torv::SuiteState suite;
  // A returned value is an exit status and ends the program here; without one, the run goes on
  // with suite.
  if (auto status =
          torv::ReceiveSuiteState(files, state_path, *launcher, "torvridx", std::cerr, &suite)) {
    return *status;
  }
  // The steps are moved into the console, so steps must not be used after this.
  torv::HeadlessConsole console(std::move(steps), std::cout, arguments.attrs);
  // The console, session and state are built in order of need: each is passed to the next, and all
  // must live until RunProgram returns.
  torv::Session session(console, files, suite);
  torv::ProgramState state(session, *launcher);
  torv::RunProgram(state);
  // A run that gets this far ends with status 0; the earlier exits give 2 or the status from
  // ReceiveSuiteState.
  torv::EndProcess(0);
}
