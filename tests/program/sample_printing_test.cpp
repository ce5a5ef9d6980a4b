// The sample that torvsample writes, printed as a new user prints it: with its option file the
// index fits the 80-column page and screen without a question, and each of its printer setups
// sends its own texts first, then lines ended by CR LF and pages ended by a form feed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/program/headless_harness.h"
#include "tools/stand_ins/default_state.h"

namespace torv::testing {
namespace {

// The default block with the printer destination LPT1: and a setup number that the sample's
// table does not hold, so that typing setup 1 or 2 on the printer screen loads it.
SuiteState PrinterState() {
  SuiteState state = DefaultSuiteState();
  state.FileNames[0] = "LPT1:         ";
  state.PrinterParams[0][0] = '\x09';
  return state;
}

void WriteSample(Sandbox& box) {
  RunResult written = box.RunProgram("torvsample", {"--option-file", box.dir()});
  ASSERT_EQ(written.exit_status, 0) << written.err;
}

std::vector<std::string> SplitOn(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos;) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

TEST(SamplePrinting, EachSetupSendsItsTextsThenLinesEndedByCrLfAndPagesByAFormFeed) {
  struct {
    char setup;
    std::string texts;  // control texts 1 and 2
    size_t forms_width, forms_length;
  } cases[] = {
      {'1', "\x1B@\x1BP\x1Bx1", 80, 66},  // reset, pica, letter quality
      {'2',
       "\x1B@\x0F\x1B"
       "0",
       132, 88},  // reset, condensed, 8 lines per inch
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("setup ") + c.setup);
    Sandbox box(PrinterState());
    WriteSample(box);
    // The setup typed on the printer screen; F5 with labels from the REFERENCE file to the
    // printer, from the beginning, and the key that "END of REPORT..." waits for.
    RunResult run = box.Run(std::string("F2 Tab \"") + c.setup + "\" F1 F5 2 2 Y Enter F9");
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(run.other_lines, std::vector<std::string>{"started: torvmenu"});

    std::string printed = box.ReadFile("LPT1.OUT");
    ASSERT_EQ(printed.substr(0, c.texts.size()), c.texts);
    std::vector<std::string> pages = SplitOn(printed.substr(c.texts.size()), "\f");
    EXPECT_EQ(pages.back(), "") << "the last page ends with its form feed";
    pages.pop_back();
    ASSERT_GE(pages.size(), 1u);
    for (size_t p = 0; p < pages.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      std::vector<std::string> lines = SplitOn(pages[p], "\r\n");
      EXPECT_EQ(lines.back(), "") << "the page's last line ends with CR LF";
      lines.pop_back();
      EXPECT_LE(lines.size(), c.forms_length);
      for (const std::string& line : lines) {
        EXPECT_LE(line.size(), c.forms_width) << line;
        for (char ch : line) {
          ASSERT_GE(static_cast<unsigned char>(ch), 0x20) << "a control byte inside " << line;
        }
      }
      // The sample's report ends at page 36.
      EXPECT_NE(pages[p].find("Page " + std::to_string(37 + p)), std::string::npos);
    }
  }
}

// With the sample's option file F5 asks no width question, and no line reaches past the 79
// columns that the screen shows of it.
TEST(SamplePrinting, WithItsOptionFileTheIndexFitsTheScreenWhole) {
  Sandbox box;
  WriteSample(box);
  // To the screen: the first question after the labels' is where to start.
  RunResult run = box.Run("F5 2 screen Y Enter F9");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  ASSERT_FALSE(run.screens.empty());
  EXPECT_TRUE(run.screens[0].Find("Start at Beginning of Report? (Y/N)")) << run.screens[0].Row(25);

  // The same lines to a file, read back whole.
  Sandbox file_box(PrinterState());
  WriteSample(file_box);
  RunResult to_file = file_box.Run("F5 2 3 Enter Y Enter F9");
  EXPECT_EQ(to_file.exit_status, 0) << to_file.err;
  std::string text = file_box.ReadFile("INDEX.TXT");
  std::vector<std::string> lines = SplitOn(text, "\r\n");
  ASSERT_GT(lines.size(), 60u);
  size_t entries = 0;
  for (const std::string& line : lines) {
    size_t last = line.find_last_not_of(" \f");
    if (last == std::string::npos) continue;
    EXPECT_LT(last, 79u) << line;
    // An entry ("Surname, Given names ...") ends with its whole reference: "12-01", "(sp)12-01".
    if (line.find(", ") == std::string::npos) continue;
    ++entries;
    EXPECT_TRUE(line[last] >= '0' && line[last] <= '9') << line;
  }
  EXPECT_GE(entries, 50u);
}

}  // namespace
}  // namespace torv::testing
