// Writing into the 255-character line: nothing ever lands outside it.
#include <gtest/gtest.h>

#include "tests/output/output_fixture.h"

namespace torv::testing {
namespace {

TEST_F(OutputTest, PutTextKeepsToTheLine) {
  struct Case {
    int position;
    std::string_view text;
    size_t at;              // where the kept part starts (0-based)
    std::string_view kept;  // empty: nothing changes
  };
  for (const Case& c : {Case{1, "abc", 0, "abc"}, Case{0, "abc", 0, "bc"}, Case{-5, "abc", 0, ""},
                        Case{254, "abcde", 253, "ab"}, Case{256, "abc", 0, ""},
                        Case{-2147483647 - 1, "abc", 0, ""}}) {
    job.page.LineText.assign(255, ' ');
    job.PutText(c.position, c.text);
    std::string expected(255, ' ');
    expected.replace(c.at, c.kept.size(), c.kept);
    EXPECT_EQ(job.page.LineText, expected) << c.position;
  }
}

// A caller that shortened the line gets it back whole before anything is put into it.
TEST_F(OutputTest, PutTextRestoresAShortenedLine) {
  job.page.LineText = "xy";
  job.PutText(10, "abc");
  ASSERT_EQ(job.page.LineText.size(), 255u);
  EXPECT_EQ(job.page.LineText.substr(0, 12), "xy       abc");
}

}  // namespace
}  // namespace torv::testing
