// Pauses: a key pressed while printing, PgDn for a stop at the top of every page, Esc to give
// up, and the status line that printing goes on under.
#include <gtest/gtest.h>

#include "screens/pause_prompt.h"
#include "tests/output/output_fixture.h"

namespace torv::testing {
namespace {

class PauseTest : public OutputTest {
 protected:
  void StartPrinting(int16_t first_page_to_print) {
    UseExampleOptions();
    UseRecordedOutput(OutputKind::kPrinter);
    ASSERT_EQ(Fit(11), Outcome::kDone);
    job().SetPageRange({.first_page = first_page_to_print});
    BeginPages();
  }
  std::string WaitMessage(size_t wait, int column, size_t length) const {
    return console.messages_at_wait.at(wait).substr(static_cast<size_t>(column - 1), length);
  }
};

TEST_F(PauseTest, PgDnTwiceStopsAtEveryPageTopUntilEsc) {
  StartPrinting(0);
  console.PressAtPoll(console.polls + 3, keys::Char('p'));  // after the third index line
  console.Press({keys::Scan(keys::kPgDn), keys::Scan(keys::kPgDn), keys::Char(keys::kEsc)});
  PrintEntries(1, 54 + 57 + 10);
  ASSERT_EQ(console.messages_at_wait.size(), 3u);
  EXPECT_EQ(WaitMessage(0, 25, 30), "Waiting at page 37 line 10 ...");
  EXPECT_EQ(WaitMessage(1, 27, 29), "Waiting at Top of page 38 ...");
  EXPECT_EQ(WaitMessage(2, 27, 29), "Waiting at Top of page 39 ...");
  EXPECT_EQ(last_answer, PrintAnswer::kGivenUp);
  EXPECT_EQ(console.Row(25), std::string(80, ' '));
  // Nothing of page 39 was written.
  EXPECT_NE(log.bytes.find("Page 38"), std::string::npos);
  EXPECT_EQ(log.bytes.back(), '\f');
  EXPECT_EQ(log.bytes.find(EntryText(112)), std::string::npos);
}

TEST_F(PauseTest, OtherKeyGoesOnUnderThePrintingStatus) {
  StartPrinting(0);
  session.screen().SetCursor(5, 9);
  console.Type(" ");
  EXPECT_EQ(AskWhereWaiting(session, {37, 12}, job().PrintingStatus()), PauseAnswer::kGoOn);
  EXPECT_EQ(console.Row(25).substr(24, 30), "Printing Ancestor Report Index");
  EXPECT_EQ(session.screen().CursorRow(), 5);
  EXPECT_EQ(session.screen().CursorColumn(), 9);
  console.PressAtPoll(console.polls + 1, keys::Char('p'));
  console.Type(" ");
  PrintEntries(1, 54);
  EXPECT_EQ(last_answer, PrintAnswer::kGoOn);
  EXPECT_EQ(console.messages_at_wait.size(), 2u) << "no stop at the next page";
}

TEST_F(PauseTest, KeyWhilePagesAreSkippedShowsTheSkippedPage) {
  StartPrinting(40);
  console.PressAtPoll(console.polls + 2, keys::Char('p'));
  console.Type(" ");
  PrintEntries(1, 2);
  ASSERT_EQ(console.messages_at_wait.size(), 1u);
  EXPECT_EQ(WaitMessage(0, 25, 29), "Waiting at page 37 line 9 ...");
  EXPECT_EQ(log.bytes, "");
}

// "Waiting at page" blanks the message line only up to column 71, the top-of-page text to 78.
TEST_F(PauseTest, WaitingTextsBlankTheirOwnStretchOfTheMessageLine) {
  StartPrinting(0);
  for (int line : {12, -1}) {
    session.screen().Fill(25, 72, 78, 'Z', session.current_attr);
    console.Type(" ");
    AskWhereWaiting(session, {37, static_cast<int16_t>(line)}, job().PrintingStatus());
    EXPECT_EQ(console.messages_at_wait.back().substr(71, 7), line > 0 ? "ZZZZZZZ" : "       ");
  }
}

TEST_F(PauseTest, AbandonedPrintingDoesNotPause) {
  StartPrinting(0);
  console.PressAtPoll(console.polls + 1, keys::Char('p'));
  console.Press({keys::Char(keys::kEsc)});
  PrintEntries(1, 1);
  EXPECT_EQ(last_answer, PrintAnswer::kGivenUp);
  console.PressAtPoll(console.polls + 1, keys::Char('p'));
  EXPECT_EQ(job().PassOver(), PrintAnswer::kGivenUp);
  EXPECT_EQ(console.messages_at_wait.size(), 1u);
}

// A key while persons outside the report are passed over pauses too; PgDn there stops again at
// the top of the next page.
TEST_F(PauseTest, KeyWhilePersonsArePassedOverPausesAndPgDnStopsAtTheNextPage) {
  StartPrinting(0);
  console.PressAtPoll(console.polls + 1, keys::Char('p'));
  console.Press({keys::Scan(keys::kPgDn), keys::Char(' ')});
  EXPECT_EQ(job().PassOver(), PrintAnswer::kGoOn);
  PrintEntries(1, 54);
  ASSERT_EQ(console.messages_at_wait.size(), 2u);
  EXPECT_EQ(WaitMessage(0, 25, 29), "Waiting at page 37 line 7 ...");  // after the heading
  EXPECT_EQ(WaitMessage(1, 27, 29), "Waiting at Top of page 38 ...");
}

TEST_F(PauseTest, PrintingStatusIsCentredRoundingHalfToEven) {
  struct Case {
    int report_type;
    int column;
  };
  // W + 15 characters from 40 - (W + 15) / 2: 30 / 2, 27 / 2, 29 / 2, 31 / 2 and 35 / 2.
  for (const Case& c : {Case{1, 25}, Case{6, 26}, Case{9, 26}, Case{7, 24}, Case{5, 22}}) {
    PrintJob other(context, dialog, options, *FindReportType(c.report_type));
    dialog.ShowProgress(other.PrintingStatus());
    std::string row = console.Row(25);
    EXPECT_EQ(row.find("Printing "), static_cast<size_t>(c.column - 1)) << c.report_type;
  }
}

}  // namespace
}  // namespace torv::testing
