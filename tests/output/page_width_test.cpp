// Fitting the columns to the page, and the settings that cannot make a page at all.
#include <gtest/gtest.h>

#include "settings/index_options.h"
#include "tests/output/output_fixture.h"

namespace torv::testing {
namespace {

class PageWidthTest : public OutputTest {
 protected:
  void UseDefaultOptions() {
    OptionState state;
    state.working = DefaultOptionRecord(80);
    ApplyIndexOptions(state);
    options = state.decoded;
  }
  std::string Question(size_t wait, size_t length) const {
    return console.messages_at_wait.at(wait).substr(14, length);
  }
};

TEST_F(PageWidthTest, DefaultOptionsAskForBothWidthsAndWidenThePage) {
  UseDefaultOptions();
  UseRecordedOutput(OutputKind::kPrinter);
  console.Type("yc");
  EXPECT_EQ(Fit(11), Outcome::kDone);
  ASSERT_EQ(console.messages_at_wait.size(), 2u);
  EXPECT_EQ(Question(0, 47), "Page Width is 80 but 87 is required...Continue?");
  EXPECT_EQ(Question(1, 50), "Forms Width is 80 but 87 is required...(Continue)?");
  EXPECT_EQ(fit.page_width, 87);
  EXPECT_EQ(fit.text_width, 79);
  EXPECT_EQ(fit.gap, 0);
  EXPECT_EQ(fit.name_width, 40);
  EXPECT_EQ(options.PW, 80) << "the options stay as they are";
  EXPECT_EQ(log.bytes, "");
}

TEST_F(PageWidthTest, EscOrNoAtEitherQuestionAbandons) {
  struct Case {
    std::string_view keys;
    size_t questions;
  };
  for (const Case& c : {Case{"n", 1}, Case{"\x1B", 1}, Case{"YN", 2}, Case{"Y\x1B", 2}}) {
    UseDefaultOptions();
    UseRecordedOutput(OutputKind::kPrinter);
    console.messages_at_wait.clear();
    console.Type(c.keys);
    EXPECT_EQ(Fit(11), Outcome::kAbandoned) << c.keys;
    EXPECT_EQ(console.messages_at_wait.size(), c.questions);
  }
}

TEST_F(PageWidthTest, FileOutputHasNoFormsWidthQuestion) {
  UseDefaultOptions();
  UseRecordedOutput(OutputKind::kFile);
  console.Type(" ");
  EXPECT_EQ(Fit(11), Outcome::kDone);
  EXPECT_EQ(console.messages_at_wait.size(), 1u);
}

// The RID column of an INDEX file sorted by RID first counts like the ID option.
TEST_F(PageWidthTest, RidSortedIndexCountsTheRidColumn) {
  UseExampleOptions();
  options.ID = false;
  UseRecordedOutput(OutputKind::kPrinter);
  EXPECT_EQ(Fit(11, /*rid_first=*/true), Outcome::kDone);
  EXPECT_TRUE(console.messages_at_wait.empty());
  EXPECT_EQ(fit.text_width, 71);
  EXPECT_EQ(fit.gap, 2);
  EXPECT_EQ(fit.name_width, 32);
}

// Settings that no page can be laid out with are refused with a message before anything is
// written: lines LineText cannot hold, and forms too short for the first page.
TEST_F(PageWidthTest, SettingsThatCannotMakeAPageAreRefused) {
  struct Case {
    int16_t pw;
    int img, omg, flength;
    std::string_view message;  // empty: accepted
  };
  const Case cases[] = {
      {300, 7, 2, 66, "Page Width is 300 but at most 264 can be printed..."},
      {265, 7, 2, 66, "Page Width is 265 but at most 264 can be printed..."},
      {264, 7, 2, 66, ""},  // T 255: margin and text are cut to a line of 255
      {300, 255, 10, 66, "Page Width is 330 but at most 265 can be printed..."},  // no text fits
      {80, 7, 2, 9, "Forms Length is 9 but 10 is required..."},
      {80, 7, 2, 0, "Forms Length is 0 but 10 is required..."},
      {80, 7, 2, 10, ""},
  };
  for (const Case& c : cases) {
    UseExampleOptions();
    options.PW = c.pw;
    options.IMG = c.img;
    options.OMG = c.omg;
    context.forms_length = c.flength;
    context.forms_width = 255;
    UseRecordedOutput(OutputKind::kFile);
    console.messages_at_wait.clear();
    console.beeps = 0;
    console.Type("  ");
    Outcome fits = Fit(11);
    EXPECT_EQ(fits, c.message.empty() ? Outcome::kDone : Outcome::kFailed)
        << c.pw << " " << c.flength;
    if (c.message.empty()) continue;
    EXPECT_EQ(console.beeps, 1);
    EXPECT_EQ(console.messages_at_wait.back().substr(14, c.message.size()), c.message);
    EXPECT_EQ(log.bytes, "");
  }
}

}  // namespace
}  // namespace torv::testing
