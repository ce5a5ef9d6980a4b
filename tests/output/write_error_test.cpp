// Write errors while printing: a retry sends the failed write again and nothing else, giving up
// stops the output where it failed.
#include "output/write_error.h"

#include <gtest/gtest.h>

#include "output/buffered_channel.h"
#include "output/output_destination.h"
#include "output/page_layout.h"
#include "tests/output/output_fixture.h"

namespace torv::testing {
namespace {

class WriteErrorTest : public OutputTest {
 protected:
  // The worked example's first page and a few lines of the second, as the printer gets them.
  std::string Print(std::set<int> failing_calls, size_t batch_bytes = 0) {
    log = StreamLog{};
    log.failing_calls = std::move(failing_calls);
    UseExampleOptions();
    UseRecordedOutput(output_kind::kPrinter);
    if (batch_bytes > 0) {
      job.output.OutputChannel =
          std::make_unique<BufferedChannel>(std::move(job.output.OutputChannel), batch_bytes);
    }
    EXPECT_TRUE(CheckPageWidth(job, 11));
    job.page.FirstPageToPrint = 0;
    BeginPages();
    PrintEntries(1, 54 + 5);
    return log.bytes;
  }
};

// Call 64 is the form feed after page 37's 63 lines.
TEST_F(WriteErrorTest, RetryLosesNothingAndDoublesNothing) {
  std::string whole = Print({});
  console.Feed({keys::Char(' '), keys::Char(keys::kEnter), keys::Scan(keys::kF1)});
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
  console.Feed({keys::Char(keys::kEsc)});
  EXPECT_EQ(Print({30}), whole.substr(0, end_of_line_29));
  EXPECT_TRUE(job.page.WriteAbandoned);
  EXPECT_EQ(session.LastKeyCode, 27);
  EXPECT_EQ(console.Row(25), std::string(80, ' '));
  console.Type(" ");
  EndReport(job);  // no page foot
  EXPECT_EQ(log.bytes, whole.substr(0, end_of_line_29));
}

// Giving up at the eject closes the page without it, and nothing follows.
TEST_F(WriteErrorTest, GivingUpAtTheEjectClosesThePage) {
  console.Feed({keys::Char(keys::kEsc)});
  std::string printed = Print({64});
  EXPECT_EQ(printed.find('\f'), std::string::npos);
  EXPECT_EQ(printed.substr(printed.size() - 12), "Page 37   \r\n");
  EXPECT_EQ(job.page.PageNumber, 38);
}

// Lines gathered into batches: a batch that fails is sent again whole, and only once.
TEST_F(WriteErrorTest, GatheredLinesAreRetriedAsOneBatch) {
  std::string whole = Print({});
  console.Feed({keys::Char(' '), keys::Char(keys::kEnter)});
  Print({2, 3}, 1000);
  EXPECT_TRUE(FlushOutput(job));
  EXPECT_EQ(log.bytes, whole);
  EXPECT_EQ(console.messages_at_wait.size(), 2u);
  EXPECT_LT(log.writes.size(), 10u);
  for (const std::string& batch : log.writes) EXPECT_LE(batch.size(), 1000u);
}

TEST_F(WriteErrorTest, GivingUpOnABatchDropsItAndWritesNothingMore) {
  console.Feed({keys::Char(keys::kEsc)});
  Print({2}, 1000);
  EXPECT_TRUE(job.page.WriteAbandoned);
  ASSERT_EQ(log.writes.size(), 1u);
  std::string first_batch = log.bytes;
  console.Type(" ");
  EndReport(job);
  EXPECT_EQ(log.bytes, first_batch);
  EXPECT_TRUE(log.closed);
}

}  // namespace
}  // namespace torv::testing
