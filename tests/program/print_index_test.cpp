// The F5 task end to end through torvridx-headless: Esc at each question, the pause, a report
// file that cannot be created, write errors, and printer output through a spooler.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "settings/index_options.h"
#include "tests/program/headless_harness.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/stand_ins/default_state.h"

namespace torv::testing {
namespace {

namespace pos = option_position;

// `count` persons with one reference each in an ancestor report of ten pages; the first given
// name holds a character of the PC set (0x81, u with diaeresis).
void WriteDatabase(Sandbox& box, int count) {
  dbwriter::Database db;
  for (int i = 1; i <= count; ++i) {
    std::string given = i == 1 ? "J\x81rgen" : "Person " + std::to_string(i);
    int16_t person = db.AddPerson({.given_names = given, .surname = "Lee"});
    db.index.persons.push_back(person);
    db.reference.references.push_back({.person = person, .second_number = int16_t(i)});
  }
  db.reference.last_page = 10;
  ASSERT_TRUE(dbwriter::WriteToFolder(box.dir(), dbwriter::Encode(db)).ok());
}

// The default options with no inside margin and an outside margin of 1: the columns fit the
// 80-column page, and the odd/even question is asked.
std::string FittingOptions() {
  OptionRecord record = DefaultOptionRecord(80);
  record[pos::kIMG - 1] = 0;
  record[pos::kOMG - 1] = 1;
  return std::string(record.begin(), record.end());
}

// A sandbox holding the database of `persons` persons, the printer destination and the options.
void Prepare(Sandbox& box, int persons, const std::string& printer, const std::string& options) {
  WriteDatabase(box, persons);
  SuiteState state = DefaultSuiteState();
  state.FileNames[0] = printer + std::string(14 - printer.size(), ' ');
  state.ProgramOptions[4] = options;
  box.SetState(state);
}

class PrintIndexProgram : public SandboxTest {
 protected:
  void Start(int persons, const std::string& printer, const std::string& options) {
    Prepare(box, persons, printer, options);
  }
};

TEST(PrintIndexProgramEsc, AtAnyQuestionEndsTheTaskWithNothingWritten) {
  struct {
    const char* question;
    const char* keys;
    bool fitting_options;
  } cases[] = {
      {"destination", "2 Esc", true},
      {"report file name", "2 3 Esc", true},
      {"page width", "2 3 Enter Esc", false},
      {"odd or even pages", "2 3 Enter Esc", true},
      {"start at the beginning", "2 3 Enter 1 Esc", true},
      {"first page", "2 3 Enter 1 N Esc", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    Sandbox sandbox;
    Prepare(sandbox, 3, "LPT1:", c.fitting_options ? FittingOptions() : "");
    RunResult run = sandbox.Run(std::string("F5 ") + c.keys + " F9");
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_TRUE(!sandbox.Exists("INDEX.TXT") || sandbox.ReadFile("INDEX.TXT").empty());
    EXPECT_FALSE(sandbox.Exists("LPT1.OUT"));
    // Back in the main menu's key loop: F9 starts the menu program.
    EXPECT_EQ(run.other_lines, std::vector<std::string>{"started: torvmenu"});
  }
}

TEST_F(PrintIndexProgram, WholeIndexToAFile) {
  Start(3, "LPT1:", FittingOptions());
  Run("F5 2 3 Enter 1 Y screen Enter F9");
  std::string report = box.ReadFile("INDEX.TXT");
  EXPECT_NE(report.find("Lee, J\x81rgen"), std::string::npos) << "files keep the PC set's bytes";
  EXPECT_NE(report.find("Lee, Person 3"), std::string::npos);
  EXPECT_NE(report.find("Page 11"), std::string::npos);  // the page after the report's last
}

TEST_F(PrintIndexProgram, KeyWhilePrintingPausesAndPrintingGoesOn) {
  Start(3, "LPT1:", FittingOptions());
  RunResult run = Run("F5 2 3 Enter 1 Y ~Space screen Space screen Enter F9");
  ASSERT_GE(run.screens.size(), 2u);
  EXPECT_TRUE(run.screens[0].Find("Waiting at page 11 line 1 ..."));
  EXPECT_TRUE(run.screens[1].Find("END of REPORT..."));
  EXPECT_NE(box.ReadFile("INDEX.TXT").find("Lee, Person 3"), std::string::npos);
}

TEST_F(PrintIndexProgram, EscAtAPauseDuringTheFirstHeadingDoesNotStopTheRun) {
  Start(3, "LPT1:", FittingOptions());
  RunResult run = Run("F5 2 3 Enter 1 Y ~Space Esc screen Enter F9");
  ASSERT_GE(run.screens.size(), 1u);
  EXPECT_TRUE(run.screens[0].Find("END of REPORT..."));
  EXPECT_NE(box.ReadFile("INDEX.TXT").find("Lee, Person 3"), std::string::npos);
}

TEST_F(PrintIndexProgram, PgDnAtThePauseStopsAtTheNextPageAndEscThereEndsTheReport) {
  Start(120, "LPT1:", FittingOptions());
  RunResult run = Run("F5 2 3 Enter 1 Y ~Space screen PgDn screen Esc screen Enter F9");
  ASSERT_GE(run.screens.size(), 3u);
  EXPECT_TRUE(run.screens[0].Find("Waiting at page 11 line 1 ..."));
  EXPECT_TRUE(run.screens[1].Find("Waiting at Top of page 12 ..."));
  EXPECT_TRUE(run.screens[2].Find("END of REPORT..."));
  std::string report = box.ReadFile("INDEX.TXT");
  EXPECT_NE(report.find("Page 11"), std::string::npos);
  EXPECT_EQ(report.find("Page 12"), std::string::npos);
  EXPECT_EQ(report.find("Lee, Person 120"), std::string::npos);
}

TEST_F(PrintIndexProgram, ReportFileThatCannotBeCreatedAsksForTheDestinationAgain) {
  Start(3, "LPT1:", FittingOptions());
  RunResult run = Run("F5 2 3 CtrlEnd \"nodir/x.txt\" Enter screen Space screen Esc F9");
  ASSERT_GE(run.screens.size(), 2u);
  // The report file's slot keeps its stored length of 14: the name shows its padding.
  EXPECT_TRUE(run.screens[0].Find("Unable to open file NODIR/X.TXT   ..."));
  EXPECT_TRUE(run.screens[1].Find("SELECT:  (1)SCREEN  (2)PRINTER  (3)FILE"));
  EXPECT_EQ(run.other_lines, std::vector<std::string>{"started: torvmenu"});
}

// Giving up in the heading leaves the run going, since the loop starts its entries afresh: the
// first entry meets the error again, and giving up there ends the report.
TEST_F(PrintIndexProgram, WriteErrorIsRetriedThenAbandoned) {
  Start(3, "LPT1:", FittingOptions());
  box.SetEnv("TORVANE_LPT1", "/dev/full");
  RunResult run = Run("F5 2 2 1 Y screen Space screen Esc screen Esc screen Enter F9");
  ASSERT_GE(run.screens.size(), 4u);
  // The destination as its slot stores it, padded to 14.
  const std::string message = "Error writing to LPT1:" + std::string(9, ' ') + "...";
  EXPECT_TRUE(run.screens[0].Find(message));
  EXPECT_TRUE(run.screens[1].Find(message));  // the retry failed as well
  EXPECT_TRUE(run.screens[2].Find(message));  // the first entry
  EXPECT_TRUE(run.screens[3].Find("END of REPORT..."));
  EXPECT_EQ(run.other_lines, std::vector<std::string>{"started: torvmenu"});
}

// A "|command" is run without a shell: "> file" are two more words for cat, which reads the
// index ("-") and then fails on them. The write-error prompt is followed by cat's own error text.
TEST_F(PrintIndexProgram, SpoolerFailureShowsTheCommandsOwnErrorText) {
  Start(3, "LPT1:", FittingOptions());
  box.SetEnv("TORVANE_LPT1", "|cat - > out.txt");
  RunResult run = Run("F5 2 2 1 Y screen Esc screen Enter screen Enter F9");
  ASSERT_GE(run.screens.size(), 3u);
  EXPECT_TRUE(run.screens[0].Find("Error writing to LPT1:"));
  EXPECT_TRUE(run.screens[1].Find("cat: out.txt: No such file or directory"));
  EXPECT_TRUE(run.screens[2].Find("END of REPORT..."));
  EXPECT_FALSE(box.Exists("out.txt"));
}

TEST_F(PrintIndexProgram, PrinterOutputGoesToATextCommandAsUtf8) {
  Start(3, "LPT1:", FittingOptions());
  box.WriteFile("spool", "#!/bin/sh\necho \"$@\" > spool.args\ncat > spool.in\n");
  ASSERT_EQ(std::system(("chmod +x '" + box.Path("spool") + "'").c_str()), 0);
  box.SetEnv("TORVANE_LPT1", "|" + box.Path("spool") + " -s");
  Run("F5 2 2 1 Y Enter F9");
  EXPECT_EQ(box.ReadFile("spool.args"), "-s\n");
  std::string printed = box.ReadFile("spool.in");
  EXPECT_NE(printed.find("Lee, J\xC3\xBCrgen"), std::string::npos);
  EXPECT_NE(printed.find("Page 11"), std::string::npos);
  EXPECT_EQ(printed.back(), '\f');
  EXPECT_NE(printed.find("\r\n"), std::string::npos);
}

// A raw queue of the print server passes bytes on to a printer that reads its own codes: its
// client gets exactly what a printer device gets.
TEST_F(PrintIndexProgram, ThePrintServersClientAskedForRawOutputGetsThePrinterBytes) {
  Start(3, "LPT1:", FittingOptions());
  box.SetEnv("TORVANE_LPT1", box.Path("DEVICE.OUT"));
  Run("F5 2 2 1 Y Enter F9");
  box.WriteFile("lp", "#!/bin/sh\necho \"$@\" > lp.args\ncat > lp.in\n");
  ASSERT_EQ(std::system(("chmod +x '" + box.Path("lp") + "'").c_str()), 0);
  box.SetEnv("PATH", box.dir() + ":" + std::getenv("PATH"));
  box.SetEnv("TORVANE_LPT1", "|lp -s -o raw");
  Run("F5 2 2 1 Y Enter F9");
  EXPECT_EQ(box.ReadFile("lp.args"), "-s -o raw\n");
  std::string device = box.ReadFile("DEVICE.OUT");
  EXPECT_NE(device.find("Lee, J\x81rgen"), std::string::npos);
  EXPECT_EQ(box.ReadFile("lp.in"), device);
}

}  // namespace
}  // namespace torv::testing
