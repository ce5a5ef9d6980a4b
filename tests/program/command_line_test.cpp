// The command line that every program of the suite shares: --help, --version and a word it does
// not know.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program_version.h"
#include "tests/program/headless_harness.h"

namespace torv::testing {
namespace {

TEST(CommandLine, EveryProgramAnswersHelpAndVersionAndRefusesAnUnknownWord) {
  for (const char* program :
       {"torvridx", "torvridx-headless", "torvinit", "torvmenu", "torvsample", "torvgedcom"}) {
    SCOPED_TRACE(program);
    if (!std::filesystem::exists(BinDir() + "/" + program)) continue;  // no terminal library
    Sandbox box;
    std::string usage = std::string("usage: ") + program;
    RunResult help = box.RunProgram(program, {"--help"});
    EXPECT_EQ(help.exit_status, 0);
    EXPECT_EQ(help.out.substr(0, usage.size()), usage);
    RunResult version = box.RunProgram(program, {"--version"});
    EXPECT_EQ(version.exit_status, 0);
    EXPECT_EQ(version.out, std::string(program) + " " + kProgramVersion + "\n");
    RunResult unknown = box.RunProgram(program, {"--bogus"});
    EXPECT_EQ(unknown.exit_status, 2);
    EXPECT_EQ(unknown.err.substr(0, usage.size()), usage);
    EXPECT_EQ(box.ListFiles(), std::vector<std::string>{"TORVANE.STA"}) << "nothing written";
  }
}

}  // namespace
}  // namespace torv::testing
