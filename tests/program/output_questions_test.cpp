// The output questions of F5 end to end through torvridx-headless: the page range, the report
// file's messages, and what a write error does to the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/program/headless_harness.h"
#include "tests/program/three_person_report.h"

namespace torv::testing {
namespace {

class OutputQuestions : public SandboxTest {
 protected:
  OutputQuestions() { PrepareThreePersonReport(box, /*fits=*/true); }
};

// Esc in the page entry is no answer that ends the task: the REFERENCE file is read (a fault in
// it shows), and the index loop then stops before its first line, so no report file is made.
TEST_F(OutputQuestions, EscInTheFirstPageEntryReadsTheReportAndPrintsNothing) {
  RunResult to_file = Run("F5 2 3 Enter 1 N Esc F9");
  EXPECT_FALSE(box.Exists("INDEX.TXT"));
  EXPECT_EQ(to_file.other_lines, std::vector<std::string>{"started: torvmenu"});

  RunResult to_printer = Run("F5 2 2 1 N Esc F9");
  EXPECT_FALSE(box.Exists("LPT1.OUT"));
  EXPECT_EQ(to_printer.other_lines, std::vector<std::string>{"started: torvmenu"});

  Sandbox unreadable;
  PrepareThreePersonReport(unreadable, /*fits=*/true, /*unreadable_reference=*/true);
  RunResult read = unreadable.Run("F5 2 3 Enter 1 N Esc screen Space F9");
  ASSERT_GE(read.screens.size(), 1u);
  EXPECT_TRUE(read.screens[0].Find("Invalid Report REFERENCE File...")) << read.out;
  EXPECT_EQ(read.other_lines, std::vector<std::string>{"started: torvmenu"});
  // Esc at the question before the entry ends the task before the REFERENCE file is read.
  RunResult not_read = unreadable.Run("F5 2 3 Enter 1 Esc screen F9");
  ASSERT_GE(not_read.screens.size(), 1u);
  EXPECT_FALSE(not_read.screens[0].Find("Invalid Report REFERENCE File..."));
}

// The report file's slot keeps its stored length of 14: the name in the message is followed by
// its padding, and the question is asked again.
TEST_F(OutputQuestions, ReportFileThatCannotBeCreatedIsNamedAsStored) {
  RunResult run = Run("F5 2 3 CtrlEnd \"nodir/x.txt\" Enter screen Esc screen F9");
  ASSERT_GE(run.screens.size(), 2u);
  EXPECT_EQ(run.screens[0].Row(25).substr(0, 71),
            std::string(25, ' ') + "Unable to open file NODIR/X.TXT   ..." + std::string(9, ' '));
  EXPECT_EQ(run.screens[0].beeps, 1);
  EXPECT_TRUE(run.screens[1].Find("SELECT:  (1)SCREEN  (2)PRINTER  (3)FILE"));
  EXPECT_FALSE(box.Exists("NODIR/X.TXT   "));
}

// A printer that takes nothing: the first line of the heading fails. Esc there gives up the
// heading, but the run goes on after it (the abandon is cleared once the heading is printed),
// so the first entry fails again; Esc there ends the run without a page foot.
TEST_F(OutputQuestions, WriteErrorIsShownAtTheHeadingAndAgainAtTheFirstEntry) {
  box.SetEnv("TORVANE_LPT1", "/dev/full");
  RunResult run = Run("F5 2 2 1 Y screen Esc screen Esc screen Enter F9");
  ASSERT_GE(run.screens.size(), 3u);
  std::string prompt = std::string(27, ' ') + "Error writing to LPT1:..." + std::string(26, ' ');
  EXPECT_EQ(run.screens[0].Row(25).substr(0, 78), prompt);
  EXPECT_EQ(run.screens[1].Row(25).substr(0, 78), prompt);
  EXPECT_TRUE(run.screens[2].Find("END of REPORT..."));
  EXPECT_EQ(run.other_lines, std::vector<std::string>{"started: torvmenu"});
}

}  // namespace
}  // namespace torv::testing
