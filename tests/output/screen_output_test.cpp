// Printing to the screen: lines cut to 79 characters with a blank and a new line, rows 1-24
// scrolling under the message line, and pages without bottom lines or ejects.
#include <gtest/gtest.h>

#include "output/open_output.h"
#include "tests/output/output_fixture.h"

namespace torv::testing {
namespace {

class ScreenOutputTest : public OutputTest {
 protected:
  ScreenOutputTest() {
    Destination destination = ResolveDestination(context, KindOf(OutputKind::kScreen), "SCRN:");
    std::unique_ptr<OutputStream> screen;
    EXPECT_TRUE(OpenDestination(context, destination, &screen).ok());
    EXPECT_TRUE(job().StartOutput(destination, std::move(screen)).ok());
  }
};

TEST_F(ScreenOutputTest, LinesAreCutTo79AndScrollUnderTheMessageLine) {
  options.IMG = 7;
  UseTextWidth(100);
  dialog.ShowProgress(job().PrintingStatus());
  std::string message = console.Row(25);
  job().BeginIndexPages("", "");  // four lines that scroll away
  for (int n = 1; n <= 30; ++n) {
    LineText line;
    line.Put(1, "LINE " + std::to_string(n));
    line.Put(72, "#");  // output column 79
    line.Put(73, "$");  // column 80: cut
    job().PrintLine(line.First(100));
  }
  // Rows 1-23 hold lines 8-30; the cursor waits on the blank row 24.
  for (int row = 1; row <= 23; ++row) {
    std::string expected = std::string(7, ' ') + "LINE " + std::to_string(row + 7);
    EXPECT_EQ(console.Row(row).substr(0, expected.size()), expected) << row;
    EXPECT_EQ(console.Row(row).substr(78), "# ") << row;
  }
  EXPECT_EQ(console.Row(24), std::string(80, ' '));
  EXPECT_EQ(console.Row(25), message);
  EXPECT_EQ(session.screen().CursorRow(), 24);
  EXPECT_EQ(session.screen().CursorColumn(), 1);
}

TEST_F(ScreenOutputTest, PageEndsAfterItsPageNumberLine) {
  options.PW = 20;
  options.PN = true;
  options.BF = 1;
  options.BB = 3;
  context.forms_length = 12;
  NumberPagesFrom(1);
  ASSERT_EQ(Fit(5), Outcome::kDone);
  job().BeginIndexPages("Title", "HEADING");
  PrintEntries(1, 4);
  std::vector<std::string> expected = {"Torvane", "Title",   "",        "HEADING",
                                       "ENTRY 1", "ENTRY 2", "ENTRY 3", "",
                                       "Page 1",  "HEADING", "ENTRY 4"};
  for (size_t i = 0; i < expected.size(); ++i) {
    std::string row = console.Row(static_cast<int>(i) + 1);
    EXPECT_NE(row.find(expected[i]), std::string::npos) << i << ": " << row;
  }
  EXPECT_EQ(console.Row(8), std::string(80, ' '));
}

}  // namespace
}  // namespace torv::testing
