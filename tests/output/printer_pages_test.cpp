// Pages as the printer receives them: margins that swap between odd and even pages, headings,
// feet with page numbers, ejects, page ranges and the limits of narrow or short pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/output/output_fixture.h"

namespace torv::testing {
namespace {

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

class PaginationTest : public OutputTest {
 protected:
  // The worked example up to its first page: printer output, no width question, and the page
  // range answered with the given keys.
  // `changes` alter the options before the pages are begun.
  void StartExample(
      std::string_view range_keys, const std::function<void()>& changes = [] {}) {
    UseExampleOptions();
    changes();
    UseRecordedOutput(OutputKind::kPrinter);
    ASSERT_EQ(Fit(11), Outcome::kDone);
    console.Type(range_keys);
    ASSERT_EQ(AskRange(), Outcome::kDone);
    BeginPages();
  }

  // The range questions as the index task asks them, the answer given to the job.
  Outcome AskRange() {
    RangeChoice choice = AskPrintRange(options, dialog, job().page_range());
    job().SetPageRange(choice.range);
    return choice.outcome;
  }

  std::string EntryLine(int margin, int n) const {
    std::string text = Blanks(TextWidth());
    text.replace(0, EntryText(n).size(), EntryText(n));
    text.replace(static_cast<size_t>(TextWidth() - 3), 3, "REF");
    return Blanks(margin) + text;
  }

  void ExpectEntries(const std::vector<std::string>& page, size_t first_line, int margin,
                     int first_entry, int count) {
    ASSERT_GE(page.size(), first_line + static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(page[first_line + i], EntryLine(margin, first_entry + i)) << "line " << i;
    }
  }
};

TEST_F(PaginationTest, WorkedExampleOddAndEvenPagesLineByLine) {
  StartExample("1Y");
  EXPECT_EQ(TextWidth(), 71);
  EXPECT_EQ(fit.gap, 2);
  EXPECT_EQ(fit.name_width, 32);
  EXPECT_EQ(job().page_range().first_page, 0);
  PrintEntries(1, 54 + 57 + 3);

  auto pages = Pages();
  ASSERT_GE(pages.size(), 2u);
  const std::vector<std::string>& odd = pages[0];
  ASSERT_EQ(odd.size(), 63u);
  EXPECT_EQ(odd[0], Blanks(7));
  EXPECT_EQ(odd[1], Blanks(7));
  EXPECT_EQ(odd[2], Blanks(38) + "Torvane" + Blanks(33));  // output column 39
  EXPECT_EQ(odd[3].find("Ancestor Report Index"), 31u);    // output column 32
  EXPECT_EQ(odd[4], Blanks(7));
  EXPECT_EQ(odd[5], Blanks(7) + heading);
  EXPECT_EQ(odd[6], Blanks(78));
  ExpectEntries(odd, 7, 7, 1, 54);  // lines 8 to 61
  EXPECT_EQ(odd[61], Blanks(7));
  EXPECT_EQ(odd[62], Blanks(37) + "Page 37" + Blanks(3));  // "Page" at 38, "37" at 43

  const std::vector<std::string>& even = pages[1];
  ASSERT_EQ(even.size(), 63u);
  EXPECT_EQ(even[0], Blanks(73));
  EXPECT_EQ(even[1], Blanks(73));
  EXPECT_EQ(even[2], Blanks(2) + heading);
  EXPECT_EQ(even[3], Blanks(73));
  ExpectEntries(even, 4, 2, 55, 57);  // lines 5 to 61
  EXPECT_EQ(even[61], Blanks(2));
  EXPECT_EQ(even[62], Blanks(32) + "Page 38" + Blanks(3));  // "Page" from column 33

  // The form feed follows the page-number line's end at once. The printer gets the heading in
  // one write, then each page in one write as it ends, then the rest at the end of the output.
  EXPECT_NE(log.bytes.find("Page 37   \r\n\f"), std::string::npos);
  ASSERT_EQ(log.writes.size(), 4u);
  EXPECT_EQ(std::count(log.writes[0].begin(), log.writes[0].end(), '\n'), 7);
  EXPECT_EQ(log.writes[1].substr(log.writes[1].size() - 13), "Page 37   \r\n\f");
  EXPECT_EQ(log.writes[2].substr(log.writes[2].size() - 13), "Page 38   \r\n\f");
  EXPECT_EQ(log.writes[3].find('\f'), std::string::npos);
}

TEST_F(PaginationTest, OddPagesOnlyCountsEvenPagesWithoutWritingThem) {
  StartExample("2Y");
  PrintEntries(1, 54 + 57 + 57 + 1);
  auto pages = Pages();
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(pages[0][62], Blanks(37) + "Page 37" + Blanks(3));
  const std::vector<std::string>& third = pages[1];
  ASSERT_EQ(third.size(), 63u);
  EXPECT_EQ(third[0], Blanks(78));
  EXPECT_EQ(third[2], Blanks(7) + heading);
  ExpectEntries(third, 4, 7, 112, 57);
  EXPECT_EQ(third[62], Blanks(37) + "Page 39" + Blanks(3));
  EXPECT_EQ(log.bytes.find("Page 38"), std::string::npos);
  EXPECT_EQ(std::count(log.bytes.begin(), log.bytes.end(), '\f'), 2);
}

TEST_F(PaginationTest, FirstPageToPrintLaysOutEarlierPagesSilently) {
  UseExampleOptions();
  UseRecordedOutput(OutputKind::kPrinter);
  ASSERT_EQ(Fit(11), Outcome::kDone);
  console.Type("1N");
  console.Press(
      {keys::Scan(keys::kCtrlEnd), keys::Char('4'), keys::Char('0'), keys::Char(keys::kEnter)});
  ASSERT_EQ(AskRange(), Outcome::kDone);
  EXPECT_EQ(job().page_range().first_page, 40);
  BeginPages();
  PrintEntries(1, 54 + 57 + 57 + 57);
  auto pages = Pages();
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].size(), 63u);
  EXPECT_EQ(pages[0][0], Blanks(73));
  ExpectEntries(pages[0], 4, 2, 169, 57);
  EXPECT_EQ(pages[0][62], Blanks(32) + "Page 40" + Blanks(3));
}

// Without page numbers the blank lines before them (BF) count for nothing.
TEST_F(PaginationTest, WithoutPageNumbersLinesRunToTheLastBeforeOneBlankFootLine) {
  for (int blank_lines_before_number : {1, 5}) {
    log = StreamLog{};
    StartExample("1Y", [&] {
      options.PN = false;
      options.BF = blank_lines_before_number;
    });
    PrintEntries(1, 55);
    auto pages = Pages();
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 63u);
    ExpectEntries(pages[0], 7, 7, 1, 55);  // lines 8 to 62
    EXPECT_EQ(pages[0][62], Blanks(7));
    EXPECT_EQ(Sent().back(), '\f');
  }
}

TEST_F(PaginationTest, NoBottomLinesLeavesNoRoomForTheEject) {
  StartExample("1Y", [&] { options.BB = 0; });
  PrintEntries(1, 58);  // lines 8 to 64 of page 37, then the first of page 38
  EXPECT_EQ(Sent().find('\f'), std::string::npos);
  auto lines = Pages()[0];
  ASSERT_EQ(lines.size(), 66u + 5u);
  EXPECT_EQ(lines[64], Blanks(7));
  EXPECT_EQ(lines[65], Blanks(37) + "Page 37" + Blanks(3));  // line 66
  EXPECT_EQ(lines[66], Blanks(73));                          // page 38 begins
}

TEST_F(PaginationTest, EmptyEjectTextFillsThePageWithBlankLines) {
  suite.PrinterParams[4] = "";
  StartExample("1Y");
  PrintEntries(1, 55);
  auto lines = Pages()[0];
  ASSERT_EQ(lines.size(), 66u + 5u);
  EXPECT_EQ(lines[62], Blanks(37) + "Page 37" + Blanks(3));
  for (size_t i = 63; i < 66; ++i) EXPECT_EQ(lines[i], Blanks(78)) << i;
  EXPECT_EQ(lines[66], Blanks(73));
}

TEST_F(PaginationTest, SingleSheetMarkWaitsOnlyForThePrinter) {
  suite.PrinterParams[4] = "\f\xFEXYZ";
  for (OutputKind kind : {OutputKind::kPrinter, OutputKind::kFile}) {
    log = StreamLog{};
    console.messages_at_wait.clear();
    UseExampleOptions();
    context.forms_width = 80;
    UseRecordedOutput(kind);
    ASSERT_EQ(Fit(11), Outcome::kDone);
    PrintFromTheStart();
    BeginPages();
    if (kind == OutputKind::kPrinter) console.Type(" ");
    PrintEntries(1, 55);
    EXPECT_EQ(Sent().find("XYZ"), std::string::npos);
    EXPECT_NE(Sent().find("Page 37   \r\n\f"), std::string::npos);
    if (kind == OutputKind::kPrinter) {
      ASSERT_EQ(console.messages_at_wait.size(), 1u);
      EXPECT_EQ(console.messages_at_wait[0].substr(26, 29), "Waiting at Top of page 38 ...");
    } else {
      EXPECT_TRUE(console.messages_at_wait.empty());
    }
  }
}

TEST_F(PaginationTest, PageNumbersAreWrittenWholeWithTheirSign) {
  struct Case {
    int16_t page;
    std::string_view text;
    int margin;
  };
  for (const Case& c : {Case{-3, "Page -3   ", 7}, Case{-1234, "Page -1234 ", 2},
                        Case{12345, "Page 12345 ", 7}, Case{0, "Page 0    ", 2}}) {
    log = StreamLog{};
    UseExampleOptions();
    UseRecordedOutput(OutputKind::kPrinter);
    ASSERT_EQ(Fit(11), Outcome::kDone);
    NumberPagesFrom(c.page);
    BeginPages();
    PrintEntries(1, 1);
    console.Type(" ");
    job().EndReport();
    std::vector<std::string> lines = Pages()[0];
    EXPECT_EQ(lines.back(), Blanks(c.margin + 30) + std::string(c.text)) << c.page;
  }
}

TEST_F(PaginationTest, PagesAfterTheLargestPageNumberAreStillPrinted) {
  UseExampleOptions();
  UseRecordedOutput(OutputKind::kPrinter);
  ASSERT_EQ(Fit(11), Outcome::kDone);
  NumberPagesFrom(32766);
  PrintFromTheStart();
  BeginPages();
  PrintEntries(1, 54 + 57 + 57 + 1);
  auto pages = Pages();
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[1].back(), Blanks(37) + "Page 32767 ");
  EXPECT_EQ(pages[2].back(), Blanks(37) + "Page 32767 ");
  ExpectEntries(pages[2], 4, 7, 112, 57);
}

TEST_F(PaginationTest, NarrowPageKeepsProductNameTitleAndPageNumberWhole) {
  options = DecodedOptions{};
  options.PW = 9;  // NW 0 and a reference column of 5: the text is 9 wide
  options.PN = true;
  NumberPagesFrom(1);
  UseRecordedOutput(OutputKind::kFile);
  ASSERT_EQ(Fit(5), Outcome::kDone);
  ASSERT_EQ(TextWidth(), 9);
  job().BeginIndexPages("Ancestor MAP Index", "Name  REF");
  console.Type(" ");
  job().EndReport();
  std::vector<std::string> lines = Pages()[0];
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Torvane  ");
  EXPECT_EQ(lines[1], "Ancestor MAP Index");
  EXPECT_EQ(lines.back(), "Page 1    ");
}

// The margin and the text make a line of at most 255 characters, also for a printer whose
// forms are wider than that.
TEST_F(PaginationTest, LineLongerThanTheRoomAfterTheMarginIsCutToTheLineNotPastIt) {
  for (OutputKind kind : {OutputKind::kFile, OutputKind::kPrinter}) {
    log = StreamLog{};
    UseExampleOptions();
    context.forms_width = 300;
    UseRecordedOutput(kind);
    ASSERT_EQ(Fit(11), Outcome::kDone);
    PrintFromTheStart();
    BeginPages();
    size_t before = log.writes.size();
    job().PrintLine(std::string(kLineTextLength, 'x'));
    job().FlushWithRetry();
    job().PrintLine("");
    job().FlushWithRetry();
    ASSERT_EQ(log.writes.size(), before + 2);
    EXPECT_EQ(log.writes[before], Blanks(7) + std::string(248, 'x') + "\r\n")
        << static_cast<int>(kind);
    EXPECT_EQ(log.writes[before + 1], Blanks(7) + "\r\n");
  }
}

// The shortest forms length accepted: a later page holds its heading and one line. The first
// page's longer heading does not fit, so the page ends within it and the rest of the heading
// goes on over the next pages, each with a page heading of its own.
TEST_F(PaginationTest, ShortestFormsLengthSplitsTheFirstHeadingAndEnds) {
  UseExampleOptions();
  context.forms_length = 2 + 1 + 3 + 3 + 1;
  UseRecordedOutput(OutputKind::kPrinter);
  ASSERT_EQ(Fit(11), Outcome::kDone);
  PrintFromTheStart();
  BeginPages();
  PrintEntries(1, 2);
  auto pages = Pages();
  ASSERT_EQ(pages.size(), 5u);
  for (const auto& page : pages) EXPECT_EQ(page.size(), 7u);
  EXPECT_EQ(pages[0][2], Blanks(7 + 31) + "Torvane" + Blanks(33));
  EXPECT_EQ(pages[0][4], Blanks(7));  // the blank line before the column heading
  EXPECT_EQ(pages[0][5], Blanks(7));
  EXPECT_EQ(pages[0][6], Blanks(37) + "Page 37" + Blanks(3));
  EXPECT_EQ(pages[1][2], Blanks(2) + heading);
  EXPECT_EQ(pages[1][4], Blanks(2) + heading);               // the first page's column heading
  EXPECT_EQ(pages[2][4], Blanks(7 + 71));                    // and its blank line after it
  EXPECT_EQ(pages[3][4], EntryLine(2, 1));
  EXPECT_EQ(pages[4][4], EntryLine(7, 2));
  EXPECT_EQ(pages[4][6], Blanks(37) + "Page 41" + Blanks(3));
}

// A report of only even pages that ends on a skipped odd page ends with the last even page:
// nothing is written for the odd page, not even its eject.
TEST_F(PaginationTest, EvenPagesOnlyEndingOnASkippedOddPageWritesNothingAfterTheLastEvenPage) {
  for (int entries : {54 + 57 + 10, 54 + 10}) {
    log = StreamLog{};
    UseExampleOptions();
    NumberPagesFrom(1);
    UseRecordedOutput(OutputKind::kPrinter);
    ASSERT_EQ(Fit(11), Outcome::kDone);
    console.Type("3Y");
    ASSERT_EQ(AskRange(), Outcome::kDone);
    BeginPages();
    PrintEntries(1, entries);
    console.Type(" ");
    job().EndReport();
    bool ended_on_odd = entries > 54 + 57;
    EXPECT_EQ(job().Where().page, ended_on_odd ? 4 : 3);
    EXPECT_EQ(log.bytes.substr(log.bytes.size() - 14), " Page 2    \r\n\f") << entries;
    EXPECT_EQ(std::count(log.bytes.begin(), log.bytes.end(), '\f'), 1) << entries;
    EXPECT_EQ(log.bytes.find("ENTRY 1 "), std::string::npos);
  }
}

// Esc at a pause while the heading is printed, then the run goes on (a give-up within the heading
// does not stop the entries): the first entry starts from a blank line.
TEST_F(PaginationTest, EntryAfterAnAbandonedHeadingCarriesNothingOfIt) {
  UseExampleOptions();
  UseRecordedOutput(OutputKind::kPrinter);
  ASSERT_EQ(Fit(11), Outcome::kDone);
  PrintFromTheStart();
  console.PressAtPoll(1, keys::Char(' '));
  console.Press({keys::Char(keys::kEsc)});
  BeginPages();
  EXPECT_EQ(log.writes.size(), 1u);  // the first blank line only
  PrintEntries(1, 1);
  EXPECT_EQ(last_answer, PrintAnswer::kGoOn);
  job().FlushWithRetry();
  ASSERT_EQ(log.writes.size(), 2u);
  EXPECT_EQ(log.writes[1], EntryLine(7, 1) + "\r\n");
}

}  // namespace
}  // namespace torv::testing
