// Write errors while printing: a retry sends the failed write again and nothing else, giving up
// stops the output where it failed.
#include <gtest/gtest.h>

#include "output/write_error_prompt.h"
#include "tests/output/output_fixture.h"

namespace torv::testing {
namespace {

class WriteErrorTest : public OutputTest {
 protected:
  // The worked example's first page and a few lines of the second, as the printer gets them.
  std::string Print(std::set<int> failing_calls) {
    log = StreamLog{};
    log.failing_calls = std::move(failing_calls);
    UseExampleOptions();
    UseRecordedOutput(OutputKind::kPrinter);
    job.page = PageState{};
    job.abandoned = false;
    EXPECT_EQ(Fit(11), Outcome::kDone);
    job.page.range.first_page = 0;
    BeginPages();
    PrintEntries(1, 54 + 5);
    return log.bytes;
  }
};

// Call 64 is the form feed after page 37's 63 lines.
TEST_F(WriteErrorTest, RetryLosesNothingAndDoublesNothing) {
  std::string whole = Print({});
  console.Press({keys::Char(' '), keys::Char(keys::kEnter), keys::Scan(keys::kF1)});
  EXPECT_EQ(Print({20, 21, 64}), whole);
  ASSERT_EQ(console.messages_at_wait.size(), 3u);
  for (const std::string& message : console.messages_at_wait) {
    EXPECT_EQ(message.substr(27, 25), "Error writing to LPT1:...");
  }
  EXPECT_FALSE(job.page.WriteAbandoned);
  EXPECT_EQ(console.Row(25).substr(24, 30), "Printing Ancestor Report Index");
}

TEST_F(WriteErrorTest, GivingUpStopsAtTheFailedLine) {
  std::string whole = Print({});
  size_t end_of_line_29 = 0;
  for (int line = 0; line < 29; ++line) end_of_line_29 = whole.find("\r\n", end_of_line_29) + 2;
  console.Press({keys::Char(keys::kEsc)});
  int polls_before = console.polls;
  EXPECT_EQ(Print({30}), whole.substr(0, end_of_line_29));
  // The keyboard is tested after each line written, and no more once the user gave up: a key
  // typed ahead stays for the next question.
  EXPECT_EQ(console.polls - polls_before, 29);
  EXPECT_TRUE(job.page.WriteAbandoned);
  EXPECT_TRUE(job.abandoned);
  EXPECT_EQ(console.Row(25), std::string(80, ' '));
  console.Type(" ");
  job.EndReport();  // no page foot
  EXPECT_EQ(log.bytes, whole.substr(0, end_of_line_29));
}

// Giving up at the eject closes the page without it, and nothing follows.
TEST_F(WriteErrorTest, GivingUpAtTheEjectClosesThePage) {
  console.Press({keys::Char(keys::kEsc)});
  std::string printed = Print({64});
  EXPECT_EQ(printed.find('\f'), std::string::npos);
  EXPECT_EQ(printed.substr(printed.size() - 12), "Page 37   \r\n");
  EXPECT_EQ(job.Where().page, 38);
}

}  // namespace
}  // namespace torv::testing
