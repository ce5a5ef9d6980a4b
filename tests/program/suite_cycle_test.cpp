// The suite on a real terminal, each program replacing the one before it: torvinit starts
// torvmenu, whose F1 starts torvridx; F9 hands the block back to torvmenu, and F10 leaves.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/program/headless_harness.h"
#include "tests/tmux/tmux_harness.h"

namespace torv::testing {
namespace {

bool Built(const char* program) { return std::filesystem::exists(BinDir() + "/" + program); }

// Each key is sent only after the text of the program that must read it has appeared; sent
// earlier, it could reach the program that is just being replaced.
TEST(SuiteCycle, FromTheInitialisationProgramThroughTheIndexProgramAndOut) {
  if (!TmuxAvailable() || !Built("torvmenu") || !Built("torvridx")) {
    GTEST_SKIP() << "needs tmux and the terminal programs";
  }
  Sandbox box;
  // Without a state file, torvinit has to create the block that the other programs then pass on.
  box.RemoveState();
  ASSERT_EQ(box.RunProgram("torvsample", {box.dir()}).exit_status, 0);
  // The exports are made once in the pane's shell, and each program inherits them from the one it
  // replaces, so all of them use the same state file.
  std::string setup = "cd " + ShellQuote(box.dir()) +
                      " && export TORVANE_STATE=" + ShellQuote(box.StatePath()) +
                      " TORVANE_LPT1=" + ShellQuote(box.Path("LPT1.OUT"));
  // The closing command prints the exit status, then cat keeps the pane open so that the text can
  // still be read. As the programs replace one another, that status is the one torvmenu leaves
  // with after F10.
  TmuxSession tmux(PaneCommand("xterm-256color", {BinDir() + "/torvinit"}, "C.UTF-8", setup,
                               "echo EXIT=$?; exec cat"));

  ASSERT_TRUE(tmux.WaitForText("F10  Leave the suite"));
  tmux.SendKeys({"x"});  // beeps, nothing else
  tmux.SendKeys({"F1"});
  ASSERT_TRUE(tmux.WaitForText("Processing INDEX for Ancestor Report"));
  tmux.SendKeys({"F9"});
  ASSERT_TRUE(tmux.WaitForText("F10  Leave the suite"));
  tmux.SendKeys({"F10"});
  ASSERT_TRUE(tmux.WaitForText("EXIT=0"));

  SuiteState handed_back = box.ReadState();
  EXPECT_EQ(handed_back.BeepFrequency, 800);
  EXPECT_EQ(handed_back.ProgramOptions[4].size(), 21u)
      << "the index options that torvridx set up reach the menu program";
}

TEST(SuiteCycle, F9AsksForTheProgramDiskUntilTheMenuProgramIsThere) {
  if (!TmuxAvailable() || !Built("torvridx")) GTEST_SKIP() << "needs tmux and torvridx";
  Sandbox box;
  // Only torvridx is copied, and PATH is cut down to the system folders, so the menu program is
  // missing until the test writes it.
  std::filesystem::create_directory(box.Path("bin"));
  std::filesystem::copy_file(BinDir() + "/torvridx", box.Path("bin/torvridx"));
  std::string setup = "cd " + ShellQuote(box.dir()) +
                      " && export PATH=/usr/bin:/bin TORVANE_STATE=" + ShellQuote(box.StatePath());
  TmuxSession tmux(PaneCommand("xterm-256color", {box.Path("bin/torvridx")}, "C.UTF-8", setup,
                               "echo EXIT=$?; exec cat"));
  ASSERT_TRUE(tmux.WaitForText("PRESS Function Key for desired option"));
  tmux.SendKeys({"F9"});
  ASSERT_TRUE(tmux.WaitForText("Put PROGRAM disk in default drive..."));
  tmux.SendKeys({"Space"});  // still nowhere: asked again

  box.WriteFile("bin/torvmenu", "#!/bin/sh\necho \"menu started\"\n");
  // The script needs its execute bit before the next Space makes torvridx look again.
  std::filesystem::permissions(box.Path("bin/torvmenu"), std::filesystem::perms::owner_all);
  tmux.SendKeys({"Space"});
  ASSERT_TRUE(tmux.WaitForText("menu started"));
  ASSERT_TRUE(tmux.WaitForText("EXIT=0"));
  // Zero means that the pane shows its normal screen again, so torvridx left the alternate screen
  // before the menu took its place.
  EXPECT_EQ(tmux.Format("#{alternate_on}"), "0") << "the terminal was handed back first";
}

}  // namespace
}  // namespace torv::testing
