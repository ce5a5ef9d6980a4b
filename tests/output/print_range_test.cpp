// Which pages are printed: odd or even ones only, and from which page on.
#include <gtest/gtest.h>

#include "tests/output/output_fixture.h"

namespace torv::testing {
namespace {

class PrintRangeTest : public OutputTest {
 protected:
  PrintRangeTest() { UseExampleOptions(); }
  Outcome Ask() {
    choice = AskPrintRange(options, dialog, current);
    return choice.outcome;
  }
  PageRange current;  // the range the questions start from
  RangeChoice choice;
};

TEST_F(PrintRangeTest, OddOrEvenQuestionSetsTheFlags) {
  struct Case {
    Key key;
    bool odd, even;
  };
  for (const Case& c : {Case{keys::Char('1'), false, false}, Case{keys::Char('2'), true, false},
                        Case{keys::Char('3'), false, true}, Case{keys::Char('x'), false, false},
                        Case{keys::Scan('2'), false, false}}) {
    console.messages_at_wait.clear();
    console.Press({c.key, keys::Char('y')});
    ASSERT_EQ(Ask(), Outcome::kDone);
    EXPECT_EQ(choice.range.odd_only, c.odd) << c.key.code;
    EXPECT_EQ(choice.range.even_only, c.even) << c.key.code;
    EXPECT_EQ(choice.range.first_page, 0);
    ASSERT_EQ(console.messages_at_wait.size(), 2u);
    EXPECT_EQ(console.messages_at_wait[0].substr(8, 62),
              "Print:   1) Full Report  2) Only ODD Pages  3) Only EVEN Pages");
    EXPECT_EQ(console.messages_at_wait[1].substr(22, 35), "Start at Beginning of Report? (Y/N)");
  }
}

TEST_F(PrintRangeTest, SameMarginsOnEveryPageAskOnlyWhereToStart) {
  options.OMG = 0;
  current.odd_only = true;
  console.Type("Y");
  ASSERT_EQ(Ask(), Outcome::kDone);
  EXPECT_FALSE(choice.range.odd_only);
  EXPECT_FALSE(choice.range.even_only);
  EXPECT_EQ(console.messages_at_wait.size(), 1u);
}

TEST_F(PrintRangeTest, EscAtEitherOneKeyQuestionAbandons) {
  for (std::string_view script : {"\x1B", "1\x1B"}) {
    console.Type(script);
    EXPECT_EQ(Ask(), Outcome::kAbandoned) << script.size();
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

// Esc in the page entry is no answer of the questions: the run goes on with printing given up,
// which stops the index loop before it writes anything.
TEST_F(PrintRangeTest, EscInTheFirstPageEntryGoesOnWithPrintingGivenUp) {
  current.first_page = 37;
  console.Type("1N");
  console.Press({keys::Scan(keys::kCtrlEnd)});
  console.Type("40\x1B");
  EXPECT_EQ(Ask(), Outcome::kDone);
  EXPECT_FALSE(choice.prints);
  EXPECT_EQ(choice.range.first_page, 37);
  EXPECT_EQ(session.current_attr, session.RoleAttribute(role::kPlain));
}

TEST_F(PrintRangeTest, FirstPageIsEditedRightAlignedAndRoundedHalfToEven) {
  struct Case {
    std::string_view typed;  // after the field is cleared; empty keeps the shown number
    int16_t first_page;
  };
  for (const Case& c : {Case{"", 37}, Case{"40", 40}, Case{"12.5", 12}, Case{"13.5", 14},
                        Case{"-4", -4}, Case{"x", 0}}) {
    current.first_page = 37;
    console.messages_at_wait.clear();
    console.Type("1n");
    if (!c.typed.empty()) console.Press({keys::Scan(keys::kCtrlEnd)});
    console.Type(c.typed);
    console.Type("\r");
    ASSERT_EQ(Ask(), Outcome::kDone);
    EXPECT_EQ(choice.range.first_page, c.first_page) << c.typed;
    const Screen& editing = console.screens_at_wait.at(console.screens_at_wait.size() - 1);
    EXPECT_EQ(console.messages_at_wait[2].substr(24, 30), "Enter First Page to Print=  37");
    EXPECT_EQ(editing.At(25, 51).attr, session.RoleAttribute(role::kNumericField));
    EXPECT_EQ(editing.At(25, 54).attr, session.RoleAttribute(role::kNumericField));
    EXPECT_EQ(session.current_attr, session.RoleAttribute(role::kPlain));
  }
}

// Five characters do not fit the four columns: the field shows "2345", and Enter keeps the
// number whole instead of taking the part shown.
TEST_F(PrintRangeTest, FirstPageTooLongForItsFieldIsKeptWhenLeftAsShown) {
  for (int16_t first_page : {int16_t{12345}, int16_t{-1234}}) {
    current.first_page = first_page;
    console.Type("1n\r");
    ASSERT_EQ(Ask(), Outcome::kDone);
    EXPECT_EQ(choice.range.first_page, first_page);
  }
}

}  // namespace
}  // namespace torv::testing
