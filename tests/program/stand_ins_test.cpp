// The initialisation stand-in and the default block it writes: torvinit run from a folder of its
// own, beside a menu program that only tells what it was handed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "platform/headless_console.h"
#include "screens/settings_screens.h"
#include "tests/program/headless_harness.h"
#include "tools/stand_ins/default_state.h"

namespace torv {
namespace {

namespace fs = std::filesystem;
using testing::RunResult;
using testing::Sandbox;

// torvinit copied into bin/ of the sandbox, with a stand-in menu program beside it or not.
std::string InstallTorvinit(Sandbox& box, bool with_menu) {
  // The error text in a later test names the program's own folder and PATH as the places searched
  // for the partner program, so a copy in bin/ is cut off from whatever lies in the build folder.
  std::string bin = box.Path("bin");
  fs::create_directory(bin);
  fs::copy_file(testing::BinDir() + "/torvinit", bin + "/torvinit");
  if (with_menu) {
    // The script echoes the state path from its environment, which lets a test read from standard
    // output what the menu was handed; it needs the execute bit set next before it can be started.
    box.WriteFile("bin/torvmenu", "#!/bin/sh\necho \"torvmenu: $TORVANE_STATE\"\n");
    ::chmod((bin + "/torvmenu").c_str(), 0755);
  }
  return bin + "/torvinit";
}

TEST(Torvinit, WritesTheDefaultBlockAndTableThenStartsTheMenu) {
  Sandbox box;
  // With the sandbox's block gone, the bytes compared below can only come from this run.
  box.RemoveState();
  std::string torvinit = InstallTorvinit(box, true);
  RunResult run = box.RunProgram(torvinit, {});
  EXPECT_EQ(run.exit_status, 0) << run.err;
  // The whole output is compared, so torvinit itself must print nothing when it succeeds.
  EXPECT_EQ(run.out, "torvmenu: " + box.StatePath() + "\n");
  EXPECT_EQ(box.StateBytes(), EncodeSuiteState(DefaultSuiteState()));
  EXPECT_EQ(box.ReadFile("TORVPRN.TBL"), DefaultPrinterSetupTable());
}

TEST(Torvinit, KeepsAPrinterSetupTableThatIsThere) {
  Sandbox box;
  // The text is deliberately no valid table: it has to survive byte for byte, whatever it holds.
  box.WriteFile("TORVPRN.TBL", "the user's own table");
  RunResult run = box.RunProgram(InstallTorvinit(box, true), {});
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(box.ReadFile("TORVPRN.TBL"), "the user's own table");
}

TEST(Torvinit, AMenuProgramThatIsNowhereIsReported) {
  Sandbox box;
  box.SetEnv("PATH", "");
  // Taken before the run, because a start that fails must leave the existing block as it was,
  // although a successful one writes the default.
  std::string before = box.StateBytes();
  RunResult run = box.RunProgram(InstallTorvinit(box, false), {});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.err, "torvinit: cannot start torvmenu: torvmenu is neither beside this program (" +
                         box.Path("bin") + ") nor on PATH\n");
  EXPECT_EQ(box.StateBytes(), before);
}

TEST(Torvinit, NoMenuOnlyWritesTheBlockAndTheTable) {
  Sandbox box;
  box.RemoveState();
  RunResult run = box.RunProgram("torvinit", {"--no-menu"});
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(box.StateBytes(), EncodeSuiteState(DefaultSuiteState()));
  EXPECT_EQ(box.ReadFile("TORVPRN.TBL"), DefaultPrinterSetupTable());
}

TEST(Torvinit, HelpPrintsTheUsage) {
  Sandbox box;
  RunResult run = box.RunProgram("torvinit", {"--help"});
  EXPECT_EQ(run.exit_status, 0);
  // 28 is the length of the usage line with its newline, so the rest of the help can change
  // without touching this test.
  EXPECT_EQ(run.out.substr(0, 28), "usage: torvinit [--no-menu]\n");
  RunResult wrong = box.RunProgram("torvinit", {"--bogus"});
  // Status 2 marks a wrong command line, while a menu that cannot be started gives 1.
  EXPECT_EQ(wrong.exit_status, 2);
  EXPECT_EQ(wrong.err, "torvinit: unknown option --bogus\nTry 'torvinit --help'.\n");
}

// torvinit used to leave setup 1's number in the block without its control texts, and F2 loads a
// setup only when its number changes: the first print sent no printer set-up at all.
TEST(Torvinit, FirstPrintAfterTorvinitSendsSetupOnesControlTexts) {
  Sandbox box;
  // The order matters: torvinit keeps a table that it finds, so the sample's table must be there
  // before it runs and builds the new block from it.
  ASSERT_EQ(box.RunProgram("torvsample", {box.dir()}).exit_status, 0);  // an ESC/P setup 1
  box.RemoveState();
  RunResult init = box.RunProgram("torvinit", {"--no-menu"});
  ASSERT_EQ(init.exit_status, 0) << init.err;
  SuiteState state = box.ReadState();
  // Stops the test before the indexing below could run past a shorter list.
  ASSERT_GE(state.PrinterParams.size(), 3u);
  EXPECT_EQ(state.PrinterParams[1], "\x1B@\x1BP");
  EXPECT_EQ(state.PrinterParams[2], "\x1Bx1");
  RunResult print = box.RunProgram("torvridx", {"print", "--labels", "reference", "--to", "LPT1:"});
  ASSERT_EQ(print.exit_status, 0) << print.err;
  // rfind from position 0 yields 0 only if the output begins with this text: control text 1, then
  // control text 2, with nothing before or between them.
  EXPECT_EQ(box.ReadFile("LPT1.OUT").rfind("\x1B@\x1BP\x1Bx1", 0), 0u);
}

// torvsample used to replace a database without a word; it refuses as torvgedcom does.
TEST(Torvsample, AFolderWithADatabaseIsRefusedUnlessForced) {
  Sandbox box;
  ASSERT_EQ(box.RunProgram("torvsample", {box.dir()}).exit_status, 0);
  // A marker that torvsample would not write, so that its survival or loss shows whether the file
  // was replaced.
  box.WriteFile("SAMPLE.NAM", "mine");
  RunResult again =
      box.RunProgram("torvsample", {"--persons", "5", "--references", "5", box.dir()});
  EXPECT_EQ(again.exit_status, 1);
  EXPECT_EQ(again.err, "torvsample: " + box.dir() +
                           " already holds SAMPLE.NAM, SAMPLE.MSC, SAMPLE.NDX, SAMPLE.REF, "
                           "SAMPLE.REL (--force replaces them)\n");
  EXPECT_EQ(box.ReadFile("SAMPLE.NAM"), "mine");
  RunResult forced =
      box.RunProgram("torvsample", {"--force", "--persons", "5", "--references", "5", box.dir()});
  EXPECT_EQ(forced.exit_status, 0) << forced.err;
  EXPECT_NE(box.ReadFile("SAMPLE.NAM"), "mine");
}

TEST(Torvmenu, RefusesABadStateFileAndSendsABlankBlockToTorvinit) {
  if (!fs::exists(testing::BinDir() + "/torvmenu")) GTEST_SKIP() << "not built";
  Sandbox box;
  RunResult help = box.RunProgram("torvmenu", {"--help"});
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_EQ(help.out.substr(0, 16), "usage: torvmenu\n");

  // The explicit length keeps the final zero byte, at which a plain literal would end: eight
  // letters plus 02 00 make 10 bytes, reported as version 2.
  box.SetStateBytes(std::string("TORVSTAT\x02\x00", 10));
  RunResult refused = box.RunProgram("torvmenu", {});
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_EQ(refused.err, "torvmenu: " + box.StatePath() + ": unknown version 2\n");

  // Without a state file the menu turns to torvinit. Its copy stands alone in bin/, so the search
  // fails, and the message proves which program it wanted.
  box.RemoveState();
  box.SetEnv("PATH", "");
  fs::create_directory(box.Path("bin"));
  fs::copy_file(testing::BinDir() + "/torvmenu", box.Path("bin/torvmenu"));
  RunResult alone = box.RunProgram(box.Path("bin/torvmenu"), {});
  EXPECT_EQ(alone.exit_status, 1);
  EXPECT_EQ(alone.err,
            "torvmenu: cannot start torvinit: torvinit is neither beside this program (" +
                box.Path("bin") + ") nor on PATH\n");
}

TEST(DefaultBlock, SetupOneOfTheDefaultTableIsThePrinterParametersOfTheBlock) {
  MemoryFileSystem files;
  files.files()["TORVPRN.TBL"] = DefaultPrinterSetupTable();
  SuiteState suite = DefaultSuiteState();
  // Every entry starts with a value unlike the default, so one that the load passed over would
  // fail the final comparison.
  suite.PrinterParams = {std::string("\x09\x09\x09\x09", 4), "x", "x", "x", "x", "x"};
  std::ostringstream out;
  HeadlessConsole console({}, out, false);
  // The session works on this very suite, which is why the loaded values can be read from it
  // afterwards.
  Session session(console, files, suite);
  LoadPrinterSetup(session, 1);
  std::vector<std::string> expected = DefaultSuiteState().PrinterParams;
  // Entry 0 is the setup number, so entry 5 is control text 5; after the load it holds all six FF
  // bytes.
  expected[5] = std::string(6, '\xFF');  // control text 5 is taken whole
  EXPECT_EQ(suite.PrinterParams, expected);
}

TEST(DefaultBlock, RolesThatTheFieldEditorTellsApartHaveTheirOwnAttributes) {
  SuiteState suite = DefaultSuiteState();
  std::ostringstream out;
  HeadlessConsole console({}, out, false);
  MemoryFileSystem files;
  Session session(console, files, suite);
  // A set drops duplicates: if two of the four roles shared an attribute, its size would be 3.
  std::set<uint8_t> attributes;
  for (int role : {role::kPlain, role::kShownValue, role::kTextField, role::kNumericField}) {
    attributes.insert(session.RoleAttribute(role));
  }
  EXPECT_EQ(attributes.size(), 4u);
  SuiteState decoded;
  EXPECT_TRUE(DecodeSuiteState(EncodeSuiteState(suite), &decoded).ok()) << "a valid filled block";
}

}  // namespace
}  // namespace torv
