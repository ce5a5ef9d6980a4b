// A file name in the settings block that holds Esc sequences, as a damaged or hostile TORVANE.STA
// may: the real programs show the escapes, and neither the screen nor standard error gets the
// bytes that would clear and recolour the terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/program/headless_harness.h"
#include "tools/stand_ins/default_state.h"

namespace torv::testing {
namespace {

TEST(ControlBytesProgram, AFileNameWithEscapesIsShownEscapedOnTheScreenAndOnStandardError) {
  if (!std::filesystem::exists(BinDir() + "/torvridx")) GTEST_SKIP() << "torvridx is not built";
  SuiteState state = DefaultSuiteState();
  state.FileNames[slot::kNameFile] = "\x1b[2J\x1b[31mNAME.DAT";
  Sandbox box(state);
  const std::string shown = "Unable to open file \\x1b[2J\\x1b[31mNAME.DAT...";

  RunResult screen = box.Run("F5");
  ASSERT_FALSE(screen.screens.empty());
  EXPECT_TRUE(screen.screens.back().Find(shown)) << screen.screens.back().Row(25);

  RunResult printed = box.RunProgram("torvridx", {"print", "--labels", "reference"});
  EXPECT_EQ(printed.err,
            "torvridx: " + shown + " (file \\x1b[2J\\x1b[31mNAME.DAT does not exist)\n");
}

}  // namespace
}  // namespace torv::testing
