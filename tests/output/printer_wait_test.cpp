// A printer that does not take the output: after about a second the message line says so and
// that Esc gives up; Esc ends the wait and the run goes on as after a write error given up on.
// And the moments at which output is sent: every line before a pause is out when it waits.
#include <gtest/gtest.h>

#include "tests/output/output_fixture.h"

namespace torv::testing {
namespace {

// A stream whose writes wait, reporting every tenth of a second, until the watcher gives up.
class StalledStream : public RecordingStream {
 public:
  using RecordingStream::RecordingStream;
  void WatchWaits(WaitWatcher* watcher) override { watcher_ = watcher; }
  Status Write(std::string_view bytes, size_t* written) override {
    if (bytes.empty() || watcher_ == nullptr) return RecordingStream::Write(bytes, written);
    *written = 0;
    for (int waited_ms = 100; waited_ms <= 60'000; waited_ms += 100) {
      if (!watcher_->KeepWaiting(waited_ms)) return Status::Cancelled("gave up");
      if (waited_ms == stall_ms) return RecordingStream::Write(bytes, written);
    }
    return Status::IoError("never");
  }
  int stall_ms = 60'000;  // how long each write waits before it goes through

 private:
  WaitWatcher* watcher_ = nullptr;
};

class PrinterWaitTest : public OutputTest {
 protected:
  StalledStream* Stalled() {
    UseExampleOptions();
    auto stream = std::make_unique<StalledStream>(&log);
    StalledStream* stalled = stream.get();
    Destination printer = ResolveDestination(context, KindOf(OutputKind::kPrinter), "LPT1:");
    EXPECT_TRUE(job().StartOutput(printer, std::move(stream)).ok());
    EXPECT_EQ(Fit(11), Outcome::kDone);
    PrintFromTheStart();
    return stalled;
  }
};

TEST_F(PrinterWaitTest, EscWhileThePrinterWaitsGivesUpWithoutTheWritePrompt) {
  Stalled();
  std::string shown_while_waiting;
  // Seven looks at the keyboard after the heading's lines, then one a tenth of a second while the
  // heading waits: Esc 1.2 s into the wait.
  console.PressAtPoll(console.polls + 7 + 12, keys::Char(keys::kEsc));
  BeginPages();
  shown_while_waiting = console.Row(25);
  EXPECT_NE(shown_while_waiting.find("Waiting for the printer... (Esc gives up)"),
            std::string::npos)
      << shown_while_waiting;
  console.Type(" ");
  EXPECT_EQ(job().EndReport(), PrintAnswer::kGivenUp);
  EXPECT_EQ(job().GivenUpOutcome(), Outcome::kFailed) << "the wait told the failure";
  ASSERT_EQ(console.messages_at_wait.size(), 1u) << "no write-error prompt";
  EXPECT_EQ(console.messages_at_wait[0].substr(31, 16), "END of REPORT...");
  EXPECT_EQ(log.bytes, "");
}

TEST_F(PrinterWaitTest, APrinterThatTakesItsTimeLosesNothing) {
  StalledStream* stalled = Stalled();
  stalled->stall_ms = 1500;
  BeginPages();
  PrintEntries(1, 3);
  console.Type(" ");
  EXPECT_EQ(job().EndReport(), PrintAnswer::kGoOn);
  EXPECT_NE(log.bytes.find(EntryText(3)), std::string::npos);
  EXPECT_NE(log.bytes.find("Page 37"), std::string::npos);
  ASSERT_EQ(console.messages_at_wait.size(), 1u);
  EXPECT_EQ(console.messages_at_wait[0].substr(31, 16), "END of REPORT...");
}

// A pause, and the wait before the next sheet that a wait byte in the eject text asks for, each
// find every line before them written.
TEST_F(PrinterWaitTest, EveryLineBeforeAWaitHasGoneOut) {
  suite.PrinterParams[4] = "\f\xFE";
  UseExampleOptions();
  UseRecordedOutput(OutputKind::kPrinter);
  ASSERT_EQ(Fit(11), Outcome::kDone);
  PrintFromTheStart();
  std::vector<std::string> sent_at_wait;
  console.on_wait = [&] { sent_at_wait.push_back(log.bytes); };
  console.PressAtPoll(console.polls + 10, keys::Char('p'));  // after the third index line
  console.Type("  ");
  BeginPages();
  PrintEntries(1, 55);
  ASSERT_EQ(sent_at_wait.size(), 2u);
  EXPECT_NE(sent_at_wait[0].find(EntryText(3)), std::string::npos);
  EXPECT_EQ(sent_at_wait[0].find(EntryText(4)), std::string::npos);
  EXPECT_EQ(sent_at_wait[0].substr(sent_at_wait[0].size() - 2), "\r\n");
  EXPECT_EQ(sent_at_wait[1].back(), '\f') << "the sheet's page is out before its wait";
}

}  // namespace
}  // namespace torv::testing
