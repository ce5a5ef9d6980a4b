// Choosing and opening the destination, and ending the report.
#include <gtest/gtest.h>

#include <map>

#include "output/destination.h"
#include "output/open_output.h"
#include "tests/output/output_fixture.h"
#include "tests/output/recording_dialog.h"

namespace torv::testing {
namespace {

class SelectOutputTest : public OutputTest {
 protected:
  SelectOutputTest() {
    suite.PrinterParams[1] = "\x1B@";
    suite.PrinterParams[2] = "\x0F";
    outputs.record = true;
  }

  std::string Message(size_t wait, int column, size_t length) const {
    return console.messages_at_wait.at(wait).substr(static_cast<size_t>(column - 1), length);
  }

  std::vector<std::string>& opened = outputs.targets;
  std::deque<StreamLog>& logs = outputs.logs;
};

TEST_F(SelectOutputTest, ScreenDestinationOpensWithoutAQuestion) {
  suite.FileNames[0] = "SCRN:";
  session.screen().SetCursor(10, 10);
  EXPECT_EQ(SelectOutput(job()), Outcome::kDone);
  EXPECT_EQ(job().destination().kind->kind, OutputKind::kScreen);
  EXPECT_EQ(job().destination().name, "SCRN:");
  EXPECT_EQ(job().destination().line_width, 79);
  EXPECT_EQ(job().destination().line_end, " \n");
  EXPECT_TRUE(console.messages_at_wait.empty());
  EXPECT_EQ(console.Row(25).substr(30, 18), "Opening file SCRN:");
  EXPECT_EQ(session.screen().CursorRow(), 1);
  EXPECT_EQ(session.screen().CursorColumn(), 1);
}

TEST_F(SelectOutputTest, OtherKeysBeepAndTheQuestionWaitsAgain) {
  console.Press(
      {keys::Char('4'), keys::Char('a'), keys::Scan(keys::kF1), keys::Scan('2'), keys::Char('2')});
  EXPECT_EQ(SelectOutput(job()), Outcome::kDone);
  EXPECT_EQ(console.beeps, 4);
  ASSERT_EQ(console.messages_at_wait.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(Message(i, 20, 39), "SELECT:  (1)SCREEN  (2)PRINTER  (3)FILE");
  }
  EXPECT_EQ(job().destination().kind->kind, OutputKind::kPrinter);
  EXPECT_EQ(job().destination().name, "LPT1:");
  EXPECT_EQ(job().destination().line_width, 80);
  EXPECT_EQ(job().destination().line_end, suite.PrinterParams[3]);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].bytes, "\x1B@\x0F");  // the set-up texts, no line end
}

TEST_F(SelectOutputTest, EscCancelsAtTheQuestionAndInTheFileName) {
  for (std::vector<Key> script : {std::vector<Key>{keys::Char(keys::kEsc)},
                                  {keys::Char('x'), keys::Char(keys::kEsc)},
                                  {keys::Char('3'), keys::Char('a'), keys::Char(keys::kEsc)}}) {
    console.Press(script);
    EXPECT_EQ(SelectOutput(job()), Outcome::kAbandoned);
    EXPECT_EQ(job().destination().kind, nullptr);
    EXPECT_FALSE(job().HasOpenChannel());
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(suite.FileNames[13], "INDEX.TXT     ");
}

TEST_F(SelectOutputTest, ReportFileNameIsEditedAndKeepsItsStoredLength) {
  console.Press({keys::Char('3'), keys::Scan(keys::kCtrlEnd)});
  console.Type("out.txt\r");
  EXPECT_EQ(SelectOutput(job()), Outcome::kDone);
  ASSERT_GE(console.messages_at_wait.size(), 2u);
  EXPECT_EQ(Message(1, 21, 38), "Enter REPORT File Name: INDEX.TXT     ");
  const Screen& editing = console.screens_at_wait[1];
  EXPECT_EQ(editing.At(25, 45).attr, session.RoleAttribute(role::kTextField));
  EXPECT_EQ(editing.At(25, 58).attr, session.RoleAttribute(role::kTextField));
  EXPECT_EQ(editing.At(25, 59).attr, session.RoleAttribute(role::kPlain));
  EXPECT_EQ(suite.FileNames[13], "OUT.TXT       ");
  EXPECT_EQ(job().destination().name, "OUT.TXT       ");
  EXPECT_EQ(opened, std::vector<std::string>{"OUT.TXT"});
  EXPECT_EQ(job().destination().line_width, 255);
  EXPECT_EQ(session.current_attr, session.RoleAttribute(role::kPlain));
}

// A report file named *.pdf is asked whether it holds the pages or the book; the book takes the
// settings of TORVBOOK.OPT, whose bad line is told before the destination is asked again; Esc at
// the question gives up. A text file is asked nothing more.
TEST_F(SelectOutputTest, APdfFileAsksForItsPagesOrTheBook) {
  auto choose = [this](std::string_view name, std::vector<Key> after) {
    console.Press({keys::Char('3'), keys::Scan(keys::kCtrlEnd)});
    console.Type(std::string(name) + "\r");
    console.Press(after);
    console.messages_at_wait.clear();
    return SelectOutput(job());
  };
  auto asked = [this](std::string_view text) {
    for (const std::string& message : console.messages_at_wait) {
      if (message.find(text) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_EQ(choose("pages.pdf", {keys::Char('1')}), Outcome::kDone);
  EXPECT_EQ(job().destination().format, PageFormat::kPdf);
  EXPECT_TRUE(asked("PDF File:   1) Report Pages   2) Book Index"));
  EXPECT_FALSE(context.book);

  files.files()["TORVBOOK.OPT"] = "columns = 3\n";
  EXPECT_EQ(choose("book.pdf", {keys::Char('2')}), Outcome::kDone);
  EXPECT_EQ(job().destination().format, PageFormat::kBook);
  ASSERT_TRUE(context.book);
  EXPECT_EQ(context.book->columns, 3);

  files.files()["TORVBOOK.OPT"] = "columns = 9\n";
  EXPECT_EQ(choose("book.pdf", {keys::Char('2'), keys::Char(' '), keys::Char(keys::kEsc)}),
            Outcome::kAbandoned);
  EXPECT_TRUE(asked("TORVBOOK.OPT, line 1: bad value for columns: \"9\" (1, 2 or 3)"));
  EXPECT_TRUE(asked("SELECT:"));

  EXPECT_EQ(choose("book.pdf", {keys::Char(keys::kEsc)}), Outcome::kAbandoned);
  EXPECT_EQ(choose("index.txt", {}), Outcome::kDone);
  EXPECT_FALSE(asked("PDF File:"));
  EXPECT_EQ(job().destination().format, PageFormat::kText);
}

// Every line of a file ends with a carriage return and a line feed, whichever of the two line
// ends the printer parameters hold.
TEST_F(SelectOutputTest, FileLinesEndWithOneLineFeed) {
  for (std::string_view line_end : {"\r", "\r\n"}) {
    suite.PrinterParams[3] = std::string(line_end);
    console.Type("3\r");
    ASSERT_EQ(SelectOutput(job()), Outcome::kDone);
    EXPECT_EQ(job().destination().line_end, "\r\n");
    job().PrintLine("abc");
    job().FlushWithRetry();
    EXPECT_TRUE(logs.back().bytes.starts_with("\x1B@\x0F")) << line_end;
    EXPECT_TRUE(logs.back().bytes.ends_with("abc\r\n")) << line_end;
  }
}

// What the engine asks and tells, whatever the screen makes of it.
class SelectOutputEngineTest : public SelectOutputTest {
 protected:
  SelectOutputEngineTest() { UseDialog(recorded); }
  RecordingDialog recorded;
};

TEST_F(SelectOutputEngineTest, FailedFileThenPrinterTakesThePrinterSettings) {
  suite.PrinterParams[3] = "\r";
  files.failing()["INDEX.TXT"] = true;
  recorded.destinations = {OutputKind::kFile, OutputKind::kPrinter};
  EXPECT_EQ(SelectOutput(job()), Outcome::kDone);
  // The name as the slot stores it, padding and all; the file opened has no trailing blanks.
  EXPECT_EQ(recorded.said,
            (std::vector<std::string>{"destination?", "report file name? INDEX.TXT     ",
                                      "open failure: INDEX.TXT      (INDEX.TXT: cannot create)",
                                      "destination?"}));
  EXPECT_EQ(opened, (std::vector<std::string>{"INDEX.TXT", "LPT1:"}));
  EXPECT_EQ(job().destination().kind->kind, OutputKind::kPrinter);
  EXPECT_EQ(job().destination().name, "LPT1:");
  EXPECT_EQ(job().destination().line_width, 80);
  EXPECT_EQ(job().destination().line_end, suite.PrinterParams[3]);
}

// A printer that fails while the set-up texts are sent: the same failure, then the question;
// the channel of the failed attempt is dropped before the next one opens.
TEST_F(SelectOutputEngineTest, PrinterFailingAtTheSetUpTextsIsAskedForAgain) {
  outputs.on_open = [this](StreamLog& opened_log) {
    if (logs.size() == 1) opened_log.failing_calls = {1};
  };
  recorded.destinations = {OutputKind::kPrinter, OutputKind::kPrinter};
  EXPECT_EQ(SelectOutput(job()), Outcome::kDone);
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_TRUE(logs[0].cancelled);
  EXPECT_EQ(logs[1].bytes, "\x1B@\x0F");
  EXPECT_EQ(recorded.said,
            (std::vector<std::string>{"destination?", "open failure: LPT1: (device not ready)",
                                      "destination?"}));
}

// The screen asks nothing again: a screen that cannot open ends the task, whether it was the
// stored destination or the answer.
TEST_F(SelectOutputEngineTest, ScreenThatCannotOpenEndsTheTask) {
  context.open_screen = [](std::unique_ptr<OutputStream>*) {
    return Status::IoError("cannot open");
  };
  for (std::string destination : {"SCRN:", "LPT1:"}) {
    suite.FileNames[0] = destination;
    recorded.said.clear();
    recorded.destinations = {OutputKind::kScreen};
    EXPECT_EQ(SelectOutput(job()), Outcome::kFailed);
    std::vector<std::string> said = {"open failure: SCRN: (cannot open)"};
    if (destination == "LPT1:") said.insert(said.begin(), "destination?");
    EXPECT_EQ(recorded.said, said);
  }
}

TEST_F(SelectOutputTest, EndReportOnTheScreenWritesNoFootAndKeepsTheLinesUntilTheKey) {
  suite.FileNames[0] = "SCRN:";
  ASSERT_EQ(SelectOutput(job()), Outcome::kDone);
  UseExampleOptions();
  ASSERT_EQ(Fit(11), Outcome::kDone);
  PrintFromTheStart();
  BeginPages();
  PrintEntries(1, 3);
  Screen printed = console.screen();
  console.Type(" ");
  job().EndReport();
  ASSERT_EQ(console.messages_at_wait.size(), 1u);
  EXPECT_EQ(Message(0, 32, 16), "END of REPORT...");
  // The last lines shown stay above the message until the key, and no foot follows them.
  for (int row = 1; row <= 24; ++row) {
    EXPECT_EQ(RowText(console.screens_at_wait[0], row), RowText(printed, row)) << row;
  }
  EXPECT_NE(RowText(printed, 10).find(EntryText(3)), std::string::npos);
}

TEST_F(SelectOutputTest, EndReportClosesTheLastPageAndEndsTheChannel) {
  UseExampleOptions();
  UseRecordedOutput(OutputKind::kPrinter);
  ASSERT_EQ(Fit(11), Outcome::kDone);
  PrintFromTheStart();
  BeginPages();
  PrintEntries(1, 3);
  console.Type(" ");
  EXPECT_EQ(job().EndReport(), PrintAnswer::kGoOn);
  EXPECT_NE(log.bytes.find("Page 37   \r\n\f"), std::string::npos);
  EXPECT_TRUE(log.closed);
  EXPECT_FALSE(job().HasOpenChannel());
  ASSERT_EQ(console.messages_at_wait.size(), 1u);
  EXPECT_EQ(Message(0, 32, 16), "END of REPORT...");
}

// A spooler that ended with an error has printed nothing sure: the failure is told and the run
// fails, even when the prompt is answered "try again" (a closed stream cannot be closed again).
TEST_F(SelectOutputEngineTest, AFailedCloseFailsTheRunWhateverTheAnswer) {
  UseExampleOptions();
  UseRecordedOutput(OutputKind::kPrinter);
  ASSERT_EQ(Fit(11), Outcome::kDone);
  PrintFromTheStart();
  BeginPages();
  PrintEntries(1, 3);
  log.close_status = Status::IoError("lp: exit status 1");
  recorded.retries = {true};
  EXPECT_EQ(job().EndReport(), PrintAnswer::kGivenUp);
  EXPECT_EQ(job().write_failure().message(), "lp: exit status 1");
  EXPECT_EQ(job().GivenUpOutcome(), Outcome::kFailed);
  EXPECT_NE(log.bytes.find("Page 37   \r\n\f"), std::string::npos);
  EXPECT_TRUE(log.closed);
  EXPECT_FALSE(job().HasOpenChannel());
  EXPECT_EQ(recorded.said,
            (std::vector<std::string>{"write error: LPT1: (lp: exit status 1)", "end of report"}));
}

TEST_F(SelectOutputTest, EndReportAfterGivingUpWritesNothing) {
  UseExampleOptions();
  UseRecordedOutput(OutputKind::kPrinter);
  ASSERT_EQ(Fit(11), Outcome::kDone);
  PrintFromTheStart();
  BeginPages();
  log.failing_calls = {log.calls + 1};
  console.Press({keys::Char(keys::kEsc)});
  PrintEntries(1, 3);
  EXPECT_FALSE(job().FlushWithRetry());
  std::string before = log.bytes;
  console.Type(" ");
  job().EndReport();
  EXPECT_EQ(log.bytes, before);
  EXPECT_EQ(console.messages_at_wait.back().substr(31, 16), "END of REPORT...");
}

TEST_F(SelectOutputTest, CloseOutputDropsAChannelOfAReportThatNeverRan) {
  UseRecordedOutput(OutputKind::kPrinter);
  job().CloseOutput();
  EXPECT_TRUE(log.cancelled);
  EXPECT_FALSE(log.closed);
  EXPECT_FALSE(job().HasOpenChannel());
  job().CloseOutput();  // after EndReport, or twice: nothing left to do
}

// A run that stops before its end (a damaged file found while printing) keeps every line it
// printed; one that never printed a line is dropped.
TEST_F(SelectOutputTest, CloseOutputKeepsTheLinesOfARunThatStoppedEarly) {
  for (int entries : {3, 0}) {
    UseExampleOptions();
    console.Type("3\r");
    ASSERT_EQ(SelectOutput(job()), Outcome::kDone);
    ASSERT_EQ(Fit(11), Outcome::kDone);
    PrintFromTheStart();
    if (entries > 0) BeginPages();
    PrintEntries(1, entries);
    job().CloseOutput();
    EXPECT_EQ(logs.back().cancelled, entries == 0);
    EXPECT_EQ(logs.back().closed, entries > 0);
    EXPECT_EQ(logs.back().bytes.find(EntryText(3)) != std::string::npos, entries > 0);
  }
}

// A failed write is reported at the flush that failed: what comes before it has gone out, and
// what was pending is dropped. A give-up in the heading does not stop the entries, but from then
// on every line goes out at once, so that a failure is met again where it happens.
TEST_F(SelectOutputTest, WriteErrorShowsAtTheFlushThatFailed) {
  UseExampleOptions();
  console.Type("3\r");
  ASSERT_EQ(SelectOutput(job()), Outcome::kDone);
  ASSERT_EQ(Fit(11), Outcome::kDone);
  PrintFromTheStart();
  // The set-up texts at the open, then the heading, whose write takes its first line only.
  logs.back().failing_after = {{2, 9}};
  console.Press({keys::Char(keys::kEsc)});
  BeginPages();
  ASSERT_EQ(console.messages_at_wait.size(), 3u);
  EXPECT_EQ(Message(2, 28, 34), "Error writing to INDEX.TXT     ...");
  EXPECT_EQ(logs.back().bytes, "\x1B@\x0F" + std::string(7, ' ') + "\r\n");
  PrintEntries(1, 1);
  EXPECT_EQ(last_answer, PrintAnswer::kGoOn);
  std::string entry = EntryText(1);
  entry.resize(static_cast<size_t>(TextWidth() - 3), ' ');
  EXPECT_TRUE(logs.back().bytes.ends_with(entry + "REF\r\n")) << "sent without a flush";
}

}  // namespace
}  // namespace torv::testing
