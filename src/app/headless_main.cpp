// torvridx-headless [--attrs] SCRIPT: the program on an in-memory 80×25 console driven by a key
// script; screens go to standard output.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/headless_console.h"
#include "platform/key_script.h"
#include "platform/process.h"
#include "platform/sibling_launcher.h"
#include "platform/visible_text.h"
#include "session/command_line.h"
#include "session/hand_over.h"
#include "shell/startup.h"

namespace {

constexpr torv::ProgramUsage kUsage = {
    "torvridx-headless",
    "usage: torvridx-headless [--attrs] SCRIPT\n"
    "       torvridx-headless --help | --version\n"
    "Runs torvridx on an in-memory 80x25 console, taking its keys from SCRIPT and writing each\n"
    "screen that SCRIPT asks for (`screen`) and the final one to standard output; --attrs adds\n"
    "each screen's attributes in hexadecimal.\n"};

struct Arguments {
  bool attrs = false;
  std::string script;
};

// The exit status when the program ends here (its usage or version, or a mistake told), nullopt
// with SCRIPT and --attrs read.
std::optional<int> ParseArguments(int argc, char** argv, Arguments* arguments) {
  const torv::CommandOption options[] = {{"--attrs",
                                          [&](const char*) -> std::optional<std::string> {
                                            arguments->attrs = true;
                                            return std::nullopt;
                                          },
                                          false}};
  std::vector<std::string> words;
  // argv + 1 leaves out the program's name. The test is whether a status is present, not its
  // value, so a status of 0 ends the program here too.
  if (auto status = torv::ReadCommandLine({argv + 1, argv + argc}, kUsage, options, 1, &words)) {
    return status;
  }
  // The command line can be read without a fault and still hold no word, so this check must stand
  // before words[0].
  if (words.empty()) return torv::CommandLineFault(kUsage, "SCRIPT is missing");
  arguments->script = words[0];
  return std::nullopt;
}

}  // namespace

// Reads and parses the whole script before the state file is received, so a script that cannot be
// read or parsed ends with status 2 before any screen is run. Then each object is built on earlier
// ones: the session on the console and the block, the program state on the session and the
// launcher. They are locals of main, so they stay alive while RunProgram uses them.
int main(int argc, char** argv) {
  Arguments arguments;
  if (auto status = ParseArguments(argc, argv, &arguments)) return *status;
  torv::FileSystem& files = torv::RealFileSystem();
  std::string text;
  torv::Status read = files.ReadWholeFile(arguments.script, &text);
  if (!read.ok()) {
    std::cerr << "torvridx-headless: cannot read the script " << torv::VisibleText(read.message())
              << "\n";
    return 2;
  }
  std::vector<torv::ScriptStep> steps;
  torv::Status parsed = torv::ParseKeyScript(text, &steps);
  if (!parsed.ok()) {
    std::cerr << "torvridx-headless: " << torv::VisibleText(arguments.script) << ": "
              << torv::VisibleText(parsed.message()) << "\n";
    return 2;
  }

  torv::IgnoreWriteFailureSignals();
  std::string state_path = torv::ResolveStateFilePath();
  // Takes the same state path as ReceiveSuiteState below; the two must agree on one file.
  auto launcher = torv::MakeHeadlessLauncher(files, state_path, std::cout);
  torv::SuiteState suite;
  if (auto status =
          torv::ReceiveSuiteState(files, state_path, *launcher, "torvridx", std::cerr, &suite)) {
    return *status;
  }
  // The steps are moved into the console, so `steps` must not be used after this line.
  torv::HeadlessConsole console(std::move(steps), std::cout, arguments.attrs);
  torv::Session session(console, files, suite);
  torv::ProgramState state(session, *launcher);
  torv::RunProgram(state);
  // Reached once RunProgram returns, whatever the screens showed, so status 0 tells only that the
  // run came to its end.
  torv::EndProcess(0);
}
