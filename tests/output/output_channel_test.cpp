// Output names and where they lead: the screen, the printer ports and files; and what a print
// run does with a port's failures: asked again when it cannot open, the write-error prompt when
// a write or the end of the job fails, and a job dropped when it never got a line.
#include <gtest/gtest.h>

#include "output/open_output.h"
#include "tests/output/output_fixture.h"

namespace torv::testing {
namespace {

class OutputChannelTest : public OutputTest {
 protected:
  // What a printer destination of that name opens.
  std::unique_ptr<OutputStream> Open(std::string_view name) {
    std::unique_ptr<OutputStream> out;
    status = OpenDestination(context,
                             ResolveDestination(context, KindOf(OutputKind::kPrinter), name), &out);
    return out;
  }
  // The printer chosen at the question, through the program's own channels.
  void ChoosePrinter(std::vector<Key> keys) { console.Press(keys); }
  Status status;
};

TEST_F(OutputChannelTest, FileNamesAndPortsGetTheBytesAsComposed) {
  for (std::string_view name : {"LPT1:", "REPORT.TXT    ", "|echo hi", "lpt1:", "LPT3:"}) {
    std::unique_ptr<OutputStream> out = Open(name);
    ASSERT_TRUE(status.ok()) << name;
    EXPECT_TRUE(out->Write("M\x81ller\r\n").ok());
    EXPECT_TRUE(out->Close().ok());
  }
  EXPECT_EQ(ports.port("LPT1:").bytes, "M\x81ller\r\n");
  for (std::string path : {"REPORT.TXT", "|echo hi", "lpt1:", "LPT3:"}) {
    EXPECT_EQ(files.files()[path], "M\x81ller\r\n") << path;
  }
  EXPECT_EQ(files.files().count("LPT1:"), 0u);
}

// The screen's output starts at its top left and keeps its own place: a question that left the
// cursor on the message line does not move it.
TEST_F(OutputChannelTest, ScreenNameWritesToTheScreenFromItsTopLeft) {
  std::unique_ptr<OutputStream> out = Open("SCRN:");
  ASSERT_TRUE(status.ok());
  EXPECT_TRUE(out->Write("hello \n").ok());
  session.screen().SetCursor(25, 30);
  EXPECT_TRUE(out->Write("world \n").ok());
  EXPECT_EQ(console.Row(1).substr(0, 6), "hello ");
  EXPECT_EQ(console.Row(2).substr(0, 6), "world ");
  EXPECT_EQ(session.screen().CursorRow(), 3);
  EXPECT_TRUE(files.files().empty());
}

// Through the destination question: "Unable to open file LPT1:..." and the question again.
TEST_F(OutputChannelTest, PrinterThatCannotOpenIsAskedForAgain) {
  ports.port("LPT1:").refuses_open = true;
  ChoosePrinter({keys::Char('2'), keys::Char(' '), keys::Char(keys::kEsc)});
  EXPECT_EQ(SelectOutput(job()), Outcome::kAbandoned);
  ASSERT_EQ(console.messages_at_wait.size(), 3u);
  EXPECT_EQ(console.messages_at_wait[1].substr(25, 28), "Unable to open file LPT1:...");
}

// A printer that stops taking lines: the write-error prompt, and Esc there gives up; the cut
// report is dropped, so a spooler gets no job.
TEST_F(OutputChannelTest, PrinterThatFailsAWriteGetsTheWriteErrorPrompt) {
  UseExampleOptions();
  ChoosePrinter({keys::Char('2'), keys::Char(keys::kEsc)});
  ASSERT_EQ(SelectOutput(job()), Outcome::kDone);
  ports.port("LPT1:").failing_writes = {10};
  ASSERT_EQ(Fit(11), Outcome::kDone);
  PrintFromTheStart();
  BeginPages();
  PrintEntries(1, 3000);
  EXPECT_EQ(last_answer, PrintAnswer::kGivenUp);
  EXPECT_EQ(console.messages_at_wait.back().substr(27, 25), "Error writing to LPT1:...");
  job().CloseOutput();
  EXPECT_EQ(ports.port("LPT1:").end, MemoryPrinterPorts::End::kCancelled);
}

TEST_F(OutputChannelTest, PrinterJobThatFailsAtItsEndGetsTheWriteErrorPrompt) {
  UseExampleOptions();
  ChoosePrinter({keys::Char('2'), keys::Char(' '), keys::Char(' ')});
  ASSERT_EQ(SelectOutput(job()), Outcome::kDone);
  ports.port("LPT1:").close_status = Status::IoError("lp: exit status 1");
  ASSERT_EQ(Fit(11), Outcome::kDone);
  PrintFromTheStart();
  BeginPages();
  PrintEntries(1, 3);
  job().EndReport();
  ASSERT_EQ(console.messages_at_wait.size(), 3u);
  EXPECT_EQ(console.messages_at_wait[1].substr(27, 25), "Error writing to LPT1:...");
  EXPECT_EQ(console.messages_at_wait[2].substr(31, 16), "END of REPORT...");
}

// A report that never ran (Esc at a later question): its job is dropped before the end of its
// input, so a spooler queues nothing.
TEST_F(OutputChannelTest, PrinterJobOfAReportThatNeverRanIsDropped) {
  suite.PrinterParams[1] = "\x1B@";
  ChoosePrinter({keys::Char('2')});
  ASSERT_EQ(SelectOutput(job()), Outcome::kDone);
  job().CloseOutput();
  EXPECT_FALSE(job().HasOpenChannel());
  EXPECT_EQ(ports.port("LPT1:").end, MemoryPrinterPorts::End::kCancelled);
}

// A report whose every page lies before the first page to print sends the printer no line: the
// job is dropped rather than ended, so an empty job is neither printed nor refused as a failure.
TEST_F(OutputChannelTest, PrinterJobOfAReportWithEveryPageSkippedIsDropped) {
  UseExampleOptions();
  ChoosePrinter({keys::Char('2'), keys::Char(' ')});
  ASSERT_EQ(SelectOutput(job()), Outcome::kDone);
  ASSERT_EQ(Fit(11), Outcome::kDone);
  job().SetPageRange({.first_page = 1000});
  BeginPages();
  PrintEntries(1, 3);
  job().EndReport();
  ASSERT_EQ(console.messages_at_wait.size(), 2u);
  EXPECT_EQ(console.messages_at_wait[1].substr(31, 16), "END of REPORT...");
  EXPECT_FALSE(job().HasOpenChannel());
  EXPECT_EQ(ports.port("LPT1:").end, MemoryPrinterPorts::End::kCancelled);
}

}  // namespace
}  // namespace torv::testing
