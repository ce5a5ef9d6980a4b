// The real program on a real terminal: torvridx in a private tmux server, in a folder holding
// the sample database and a settings block, driven by keys as a user would.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "session/suite_state.h"
#include "settings/index_options.h"
#include "tmux_harness.h"
#include "tools/stand_ins/default_state.h"

namespace torv::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The default options with no inside margin and an outside margin of 1, so that the sample's
// columns fit the 80-column page.
std::string FittingOptions() {
  OptionRecord record = DefaultOptionRecord(80);
  record[option_position::kIMG - 1] = 0;
  record[option_position::kOMG - 1] = 1;
  return std::string(record.begin(), record.end());
}

class ProgramOnTerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    std::string pattern = (fs::path(::testing::TempDir()) / "torvridx-term-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::string sample = ShellQuote(TORVTEST_TORVSAMPLE) + " " + ShellQuote(dir_) + " >/dev/null";
    ASSERT_EQ(std::system(sample.c_str()), 0);
    WriteState(DefaultSuiteState());
  }
  void TearDown() override {
    tmux_.reset();
    // The program may still be ending on the closed terminal's SIGHUP, removing its replacement
    // file while the folder is removed.
    for (int attempt = 0; attempt < 50 && !dir_.empty(); ++attempt) {
      std::error_code error;
      fs::remove_all(dir_, error);
      if (!error) break;
      ::usleep(10'000);
    }
  }

  void WriteState(const SuiteState& state) {
    std::ofstream(StatePath(), std::ios::binary) << EncodeSuiteState(state);
  }
  std::string StatePath() const { return (fs::path(dir_) / "TORVANE.STA").string(); }

  // Runs `program` in the folder, after the shell commands `before`; the shell reports its exit
  // status and then stays.
  TmuxSession& Start(const std::string& program, const std::string& term = "tmux-256color",
                     const std::string& before = "") {
    std::string lpt1 = lpt1_.empty() ? (fs::path(dir_) / "LPT1.OUT").string() : lpt1_;
    std::vector<std::string> words = {"TORVANE_STATE=" + StatePath(), "TORVANE_LPT1=" + lpt1,
                                      program};
    std::string setup = "cd " + ShellQuote(dir_) + (before.empty() ? "" : "; " + before);
    tmux_ = std::make_unique<TmuxSession>(
        PaneCommand(term, words, "C.UTF-8", setup, "echo \"exit=$?\"; exec cat"));
    return *tmux_;
  }

  std::string dir_;
  std::string lpt1_;  // where LPT1: leads; a file in the folder unless a test says otherwise
  std::unique_ptr<TmuxSession> tmux_;
};

TEST_F(ProgramOnTerminalTest, MainScreenShowsTheSettingsBlockInItsColours) {
  TmuxSession& tmux = Start(TORVTEST_TORVRIDX);
  ASSERT_TRUE(tmux.WaitForText("Processing INDEX for Ancestor Report"));
  std::vector<std::string> rows = tmux.Screen();
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_NE(rows[2].find("Report INDEX Program"), std::string::npos) << rows[2];
  EXPECT_NE(rows[5].find("NAME File: SAMPLE.NAM"), std::string::npos) << rows[5];
  EXPECT_NE(rows[5].find("Printer DEST: SCRN:"), std::string::npos) << rows[5];
  EXPECT_NE(rows[15].find("F1  Change FILE Names"), std::string::npos) << rows[15];
  EXPECT_EQ(DecodeUtf8(rows[0]).front(), U'\u2554');  // ╔
  // Light grey text on blue.
  std::vector<std::vector<StyledCell>> cells = ParseStyledScreen(tmux.StyledScreen());
  const StyledCell& name_label = cells.at(5).at(7);
  EXPECT_EQ(name_label.glyph, U'N');
  EXPECT_EQ(name_label.background, 4);
}

// vt220 has no colours: the file-name fields must still stand out from their labels.
TEST_F(ProgramOnTerminalTest, WithoutColoursFieldsLookUnlikeTheirLabels) {
  TmuxSession& tmux = Start(TORVTEST_TORVRIDX, "vt220");
  ASSERT_TRUE(tmux.WaitForText("Processing INDEX for Ancestor Report"));
  tmux.SendKeys({"F1"});
  ASSERT_TRUE(tmux.WaitForText("Change FILE Names, then Press F1"));
  std::vector<std::vector<StyledCell>> cells = ParseStyledScreen(tmux.StyledScreen());
  const StyledCell& label = cells.at(5).at(7);   // "NAME File:"
  const StyledCell& field = cells.at(5).at(18);  // "SAMPLE.NAM", a text field
  ASSERT_EQ(label.glyph, U'N');
  ASSERT_EQ(field.glyph, U'S');
  EXPECT_TRUE(label.reverse != field.reverse || label.underline != field.underline ||
              label.bold != field.bold)
      << "label and field are drawn alike";
}

TEST_F(ProgramOnTerminalTest, TerminalThatCannotMoveTheCursorIsRefusedBeforeAnythingIsDrawn) {
  TmuxSession& tmux = Start(TORVTEST_TORVRIDX, "dumb");
  ASSERT_TRUE(tmux.WaitForText("exit="));
  // The line is longer than the pane is wide: the rows are joined back together.
  std::string text;
  for (const std::string& row : tmux.Screen()) text += row;
  EXPECT_EQ(text,
            "torvridx: cannot use the terminal: TERM=dumb cannot move the cursor (no cup "
            "capability)exit=1");
  EXPECT_EQ(tmux.Format("#{alternate_on}"), "0");
}

TEST_F(ProgramOnTerminalTest, F9StartsTheMenuWithTheTerminalGivenBackAndTheBlockHandedOver) {
  fs::copy_file(TORVTEST_TORVRIDX, fs::path(dir_) / "torvridx");
  fs::path menu = fs::path(dir_) / "torvmenu";
  std::ofstream(menu) << "#!/bin/sh\n{ echo \"state=$TORVANE_STATE\"; stty -a; } > MENU.RAN\n";
  fs::permissions(menu, fs::perms::owner_all);
  TmuxSession& tmux = Start("./torvridx");
  ASSERT_TRUE(tmux.WaitForText("Processing INDEX for Ancestor Report"));
  tmux.SendKeys({"F9"});
  ASSERT_TRUE(tmux.WaitForText("exit=0"));
  EXPECT_EQ(tmux.Format("#{alternate_on}"), "0");
  std::string ran = ReadAll(fs::path(dir_) / "MENU.RAN");
  EXPECT_NE(ran.find("state=" + StatePath() + "\n"), std::string::npos) << ran;
  // The menu found the terminal in its normal modes.
  EXPECT_NE(ran.find(" icanon "), std::string::npos) << ran;
  EXPECT_NE(ran.find(" echo "), std::string::npos) << ran;
  SuiteState handed_over;
  ASSERT_TRUE(DecodeSuiteState(ReadAll(StatePath()), &handed_over).ok());
  EXPECT_NE(handed_over.BeepFrequency, 0);
}

TEST_F(ProgramOnTerminalTest, OptionChangedOnPageTwoIsKeptAfterF1) {
  TmuxSession& tmux = Start(TORVTEST_TORVRIDX);
  ASSERT_TRUE(tmux.WaitForText("Processing INDEX for Ancestor Report"));
  tmux.SendKeys({"F4"});
  tmux.SendKeys({"PgDn"});
  ASSERT_TRUE(tmux.WaitForText("Y Surname First"));
  tmux.SendKeys({"N"});
  ASSERT_TRUE(tmux.WaitForText("N Surname First"));
  tmux.SendKeys({"F1"});
  ASSERT_TRUE(tmux.WaitForText("Show Birth Date"));
  tmux.SendKeys({"F4"});
  tmux.SendKeys({"PgDn"});
  EXPECT_TRUE(tmux.WaitForText("N Surname First"));
}

TEST_F(ProgramOnTerminalTest, F5PrintsTheIndexIntoAFile) {
  SuiteState state = DefaultSuiteState();
  state.FileNames[0] = "LPT1:" + std::string(9, ' ');
  state.ProgramOptions[4] = FittingOptions();
  WriteState(state);
  TmuxSession& tmux = Start(TORVTEST_TORVRIDX);
  ASSERT_TRUE(tmux.WaitForText("Processing INDEX for Ancestor Report"));
  for (const char* key : {"F5", "2", "3", "Enter", "1", "Y"}) tmux.SendKeys({key});
  ASSERT_TRUE(tmux.WaitForText("END of REPORT..."));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("F1  Change FILE Names"));
  std::string report = ReadAll(fs::path(dir_) / "INDEX.TXT");
  EXPECT_NE(report.find("Yates, Henry"), std::string::npos) << report;
}

// F5 to a report file named *.PDF asks whether it holds the pages or the book; "2" sets the
// book, with the settings of TORVBOOK.OPT beside the option file.
TEST_F(ProgramOnTerminalTest, F5ToAPdfFileMakesTheBookWithTorvbookOpt) {
  SuiteState state = DefaultSuiteState();
  state.FileNames[0] = "LPT1:" + std::string(9, ' ');
  state.FileNames[slot::kReportFile] = "BOOK.PDF" + std::string(6, ' ');
  state.ProgramOptions[4] = FittingOptions();
  WriteState(state);
  std::ofstream(fs::path(dir_) / "TORVBOOK.OPT") << "paper = a5\ncolumns = 1\n";
  TmuxSession& tmux = Start(TORVTEST_TORVRIDX);
  ASSERT_TRUE(tmux.WaitForText("Processing INDEX for Ancestor Report"));
  for (const char* key : {"F5", "2", "3", "Enter"}) tmux.SendKeys({key});
  ASSERT_TRUE(tmux.WaitForText("PDF File:   1) Report Pages   2) Book Index"));
  tmux.SendKeys({"2"});
  ASSERT_TRUE(tmux.WaitForText("END of REPORT..."));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("F1  Change FILE Names"));
  std::string book = ReadAll(fs::path(dir_) / "BOOK.PDF");
  EXPECT_EQ(book.substr(0, 5), "%PDF-");
  EXPECT_NE(book.find("/MediaBox [ 0 0 419.527559 595.275591 ]"), std::string::npos);
}

// A file-size limit makes the report's write fail like a full disk: the program asks what to do
// instead of being ended by the limit's signal.
TEST_F(ProgramOnTerminalTest, FileSizeLimitGivesTheWriteErrorPrompt) {
  SuiteState state = DefaultSuiteState();
  state.FileNames[0] = "LPT1:" + std::string(9, ' ');
  state.ProgramOptions[4] = FittingOptions();
  WriteState(state);
  TmuxSession& tmux = Start(TORVTEST_TORVRIDX, "tmux-256color", "ulimit -f 1");
  ASSERT_TRUE(tmux.WaitForText("Processing INDEX for Ancestor Report"));
  for (const char* key : {"F5", "2", "3", "Enter", "1", "Y"}) tmux.SendKeys({key});
  ASSERT_TRUE(tmux.WaitForText("Error writing to ")) << "the program did not live to report";
  EXPECT_EQ(tmux.Format("#{alternate_on}"), "1");
}

// A spooler that never reads nor ends: the message line says that the program waits for the
// printer and that Esc gives up, and Esc ends the wait and the report.
TEST_F(ProgramOnTerminalTest, StalledSpoolerIsGivenUpWithEsc) {
  SuiteState state = DefaultSuiteState();
  state.FileNames[0] = "LPT1:" + std::string(9, ' ');
  state.ProgramOptions[4] = FittingOptions();
  WriteState(state);
  lpt1_ = "|sleep 1000";
  TmuxSession& tmux = Start(TORVTEST_TORVRIDX);
  ASSERT_TRUE(tmux.WaitForText("Processing INDEX for Ancestor Report"));
  for (const char* key : {"F5", "2", "2", "1", "Y"}) tmux.SendKeys({key});
  ASSERT_TRUE(tmux.WaitForText("Waiting for the printer... (Esc gives up)"));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("END of REPORT..."));
  tmux.SendKeys({"Enter"});
  EXPECT_TRUE(tmux.WaitForText("F1  Change FILE Names"));
}

// Ended by a signal while a spooler is fed, the program gives the terminal back and ends the
// spooler before its input closes, so that it never takes the part it got (here the printer's
// set-up texts) for a whole job.
TEST_F(ProgramOnTerminalTest, SigtermWhileASpoolerIsFedEndsItBeforeItSeesTheEndOfItsInput) {
  SuiteState state = DefaultSuiteState();
  state.FileNames[0] = "LPT1:" + std::string(9, ' ');
  WriteState(state);
  fs::path folder = dir_;
  fs::path stub = folder / "spool";
  std::ofstream(stub) << "#!/bin/sh\necho $PPID > '" << (folder / "program").string()
                      << "'\ncat > '" << (folder / "input").string() << "'\necho eof > '"
                      << (folder / "eof").string() << "'\n";
  fs::permissions(stub, fs::perms::owner_all);
  lpt1_ = "|" + stub.string();
  TmuxSession& tmux = Start(TORVTEST_TORVRIDX);
  ASSERT_TRUE(tmux.WaitForText("Processing INDEX for Ancestor Report"));
  for (const char* key : {"F5", "2", "2"}) tmux.SendKeys({key});
  ASSERT_TRUE(tmux.WaitForText("Page Width is 80 but 87 is required...Continue?"));
  for (int i = 0; i < 200 && ReadAll(folder / "program").empty(); ++i) ::usleep(10'000);
  ASSERT_EQ(::kill(std::stoi(ReadAll(folder / "program")), SIGTERM), 0);
  ASSERT_TRUE(tmux.WaitForText("exit=143"));
  EXPECT_EQ(tmux.Format("#{alternate_on}"), "0");
  ::usleep(100'000);  // a spooler left alive would see the end of its input now
  EXPECT_FALSE(fs::exists(folder / "eof"));
}

// The default block prints to the screen. A key that is waiting when printing starts is found
// by the keyboard test after the first line, so the pause comes without any race.
TEST_F(ProgramOnTerminalTest, F5ToTheScreenPausesOnAKeyAndGoesOnWithTheNext) {
  TmuxSession& tmux = Start(TORVTEST_TORVRIDX);
  ASSERT_TRUE(tmux.WaitForText("Processing INDEX for Ancestor Report"));
  tmux.SendKeys({"F5"});
  ASSERT_TRUE(tmux.WaitForText("Find Relationships from"));
  tmux.SendKeys({"2"});
  ASSERT_TRUE(tmux.WaitForText("Page Width is 80 but 87 is required...Continue?"));
  tmux.SendKeys({"Y"});
  ASSERT_TRUE(tmux.WaitForText("Forms Width is 80 but 87 is required...(Continue)?"));
  tmux.SendKeys({"Y"});
  ASSERT_TRUE(tmux.WaitForText("Start at Beginning of Report? (Y/N)"));
  tmux.SendKeys({"Y", "Space"});
  ASSERT_TRUE(tmux.WaitForText("Waiting at page"));
  EXPECT_FALSE(tmux.WaitForText("END of REPORT...", 300ms)) << "printing went on during the pause";
  tmux.SendKeys({"Space"});
  ASSERT_TRUE(tmux.WaitForText("END of REPORT..."));
  EXPECT_TRUE(tmux.WaitForText("Yates, Sarah Whiteley"));
  tmux.SendKeys({"Enter"});
  EXPECT_TRUE(tmux.WaitForText("F1  Change FILE Names"));
}

}  // namespace
}  // namespace torv::testing
