// Write errors while printing: a retry sends the failed write again and nothing else, giving up
// stops the output where it failed.
#include <gtest/gtest.h>

#include "screens/write_error_prompt.h"
#include "tests/output/output_fixture.h"

namespace torv::testing {
namespace {

class WriteErrorTest : public OutputTest {
 protected:
  // The worked example's first page and a few lines of the second, as the printer gets them: the
  // heading in one write, page 37 in one when it ends, and the rest when the output ends.
  std::string Print(std::set<int> failing_calls, std::map<int, size_t> failing_after = {}) {
    log = StreamLog{};
    log.failing_calls = std::move(failing_calls);
    log.failing_after = std::move(failing_after);
    NewJob();
    UseExampleOptions();
    UseRecordedOutput(OutputKind::kPrinter);
    EXPECT_EQ(Fit(11), Outcome::kDone);
    PrintFromTheStart();
    BeginPages();
    PrintEntries(1, 54 + 5);
    job().FlushWithRetry();
    return log.bytes;
  }
};

// A retry goes on from the first byte that did not get through: nothing is lost and nothing is
// doubled, whether a flush took nothing or a part.
TEST_F(WriteErrorTest, RetryLosesNothingAndDoublesNothing) {
  std::string whole = Print({});
  ASSERT_EQ(log.writes.size(), 3u);
  console.Press({keys::Char(' '), keys::Char(keys::kEnter), keys::Scan(keys::kF1)});
  EXPECT_EQ(Print({1}, {{2, 100}, {4, 1000}}), whole);
  ASSERT_EQ(console.messages_at_wait.size(), 3u);
  for (const std::string& message : console.messages_at_wait) {
    EXPECT_EQ(message.substr(27, 25), "Error writing to LPT1:...");
  }
  EXPECT_EQ(last_answer, PrintAnswer::kGoOn);
  EXPECT_EQ(console.Row(25).substr(24, 30), "Printing Ancestor Report Index");
}

// Giving up drops what did not get through and stops the print at once.
TEST_F(WriteErrorTest, GivingUpStopsAtTheFailedFlush) {
  std::string whole = Print({});
  size_t heading_bytes = log.writes[0].size();
  console.Press({keys::Char(keys::kEsc)});
  int polls_before = console.polls;
  EXPECT_EQ(Print({}, {{2, 500}}), whole.substr(0, heading_bytes + 500));
  // The keyboard is tested after each line of page 37, and no more once the user gave up: a key
  // typed ahead stays for the next question.
  EXPECT_EQ(console.polls - polls_before, 63);
  EXPECT_EQ(last_answer, PrintAnswer::kGivenUp);
  EXPECT_EQ(console.Row(25), std::string(80, ' '));
  console.Type(" ");
  EXPECT_EQ(job().EndReport(), PrintAnswer::kGivenUp);  // no page foot
  EXPECT_EQ(job().GivenUpOutcome(), Outcome::kFailed) << "the prompt told the failure";
  EXPECT_EQ(log.bytes, whole.substr(0, heading_bytes + 500));
}

// Giving up at the eject closes the page without it, and nothing follows.
TEST_F(WriteErrorTest, GivingUpAtTheEjectClosesThePage) {
  std::string whole = Print({});
  size_t page_37_end = whole.find('\f');
  console.Press({keys::Char(keys::kEsc)});
  std::string printed = Print({}, {{2, page_37_end - log.writes[0].size()}});
  EXPECT_EQ(printed.find('\f'), std::string::npos);
  EXPECT_EQ(printed.substr(printed.size() - 12), "Page 37   \r\n");
  EXPECT_EQ(job().Where().page, 38);
}

}  // namespace
}  // namespace torv::testing
