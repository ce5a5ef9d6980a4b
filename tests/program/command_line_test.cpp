// The command line that every program of the suite shares: -h and --help, --version, and a
// mistake told in one line that names it, with the way to the usage.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program_version.h"
#include "tests/program/headless_harness.h"

namespace torv::testing {
namespace {

TEST(CommandLine, EveryProgramAnswersHelpAndVersionAndNamesAWrongWord) {
  for (const char* program :
       {"torvridx", "torvridx-headless", "torvinit", "torvmenu", "torvsample", "torvgedcom"}) {
    SCOPED_TRACE(program);
    if (!std::filesystem::exists(BinDir() + "/" + program)) continue;  // no terminal library
    Sandbox box;
    std::string usage = std::string("usage: ") + program;
    for (const char* help_option : {"--help", "-h"}) {
      RunResult help = box.RunProgram(program, {help_option});
      EXPECT_EQ(help.exit_status, 0) << help_option;
      EXPECT_EQ(help.out.substr(0, usage.size()), usage) << help_option;
    }
    RunResult version = box.RunProgram(program, {"--version"});
    EXPECT_EQ(version.exit_status, 0);
    EXPECT_EQ(version.out, std::string(program) + " " + kProgramVersion + "\n");
    RunResult unknown = box.RunProgram(program, {"--bogus"});
    EXPECT_EQ(unknown.exit_status, 2);
    EXPECT_EQ(unknown.err,
              std::string(program) + ": unknown option --bogus\nTry '" + program + " --help'.\n");
    EXPECT_EQ(box.ListFiles(), std::vector<std::string>{"TORVANE.STA"}) << "nothing written";
  }
}

// The print command of torvridx answers in the same manner, and a bad value of any program is
// named with the option.
TEST(CommandLine, PrintCommandAndBadValuesFollowTheSameManner) {
  Sandbox box;
  RunResult version = box.RunProgram("torvridx", {"print", "--version"});
  EXPECT_EQ(version.exit_status, 0) << version.err;
  EXPECT_EQ(version.out, std::string("torvridx ") + kProgramVersion + "\n");
  RunResult help = box.RunProgram("torvridx", {"print", "-h"});
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_EQ(help.out.rfind("usage: torvridx print ", 0), 0u);
  struct {
    const char* program;
    std::vector<std::string> args;
    const char* err;
  } faults[] = {
      {"torvridx", {"printer"}, "torvridx: unknown command printer\nTry 'torvridx --help'.\n"},
      {"torvsample",
       {"--persons", "x", "--references", "1", "db"},
       "torvsample: --persons needs a number from 1 to 32767\nTry 'torvsample --help'.\n"},
      {"torvsample",
       {"--persons"},
       "torvsample: --persons needs a value\nTry 'torvsample --help'.\n"},
      {"torvsample", {"a", "b"}, "torvsample: unexpected argument b\nTry 'torvsample --help'.\n"},
      {"torvridx-headless",
       {},
       "torvridx-headless: SCRIPT is missing\nTry 'torvridx-headless --help'.\n"},
      {"torvinit", {"menu"}, "torvinit: unexpected argument menu\nTry 'torvinit --help'.\n"},
  };
  for (const auto& f : faults) {
    RunResult run = box.RunProgram(f.program, f.args);
    EXPECT_EQ(run.exit_status, 2) << f.program;
    EXPECT_EQ(run.err, f.err);
  }
}

}  // namespace
}  // namespace torv::testing
