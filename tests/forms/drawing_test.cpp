/*
 * Draws frames and forms on a scripted console and checks the resulting screen cells, both
 * character and colour attribute. Expected colours come from the session's roles and frame
 * characters from the suite, so the tests hold for whatever values the fixture sets. Positions
 * count from 1, and column ranges include both ends.
 */
#include "forms/drawing.h"

#include <gtest/gtest.h>

#include "forms/form_table.h"
#include "tests/forms/form_fixture.h"

namespace torv {
namespace {

using testing::FormFixture;

class DrawingTest : public ::testing::Test, public FormFixture {
 protected:
  // The frame goes first and the form's items are drawn inside it.
  void DrawMainScreen() {
    DrawActiveFrame(session, 1, 1, 24, 79);
    DrawForm(session, MainScreenForm());
  }
};

TEST_F(DrawingTest, FrameUsesTheBoxCharactersAndStaysInsideItsBounds) {
  // Every cell gets a character and colour that the frame is not expected to use, so a stray write
  // anywhere shows up below.
  const Cell sentinel{'x', 0x5A};
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      screen().Put(row, column, sentinel.ch, sentinel.attr);
    }
  }
  DrawActiveFrame(session, 1, 1, 24, 79);

  const uint8_t frame = session.RoleAttribute(role::kActiveFrame);
  struct Expected {
    int row, column;
    int box_char;  // 1-8
  };
  // Numbers 1 to 3 are the top left corner, top edge and top right corner, 4 and 5 the left and
  // right sides, 6 to 8 the bottom row. Edges are probed next to both corners, where an error of
  // one cell would show.
  for (Expected e : {Expected{1, 1, 1},
                     {1, 2, 2},
                     {1, 78, 2},
                     {1, 79, 3},
                     {2, 1, 4},
                     {23, 1, 4},
                     {2, 79, 5},
                     {23, 79, 5},
                     {24, 1, 6},
                     {24, 2, 7},
                     {24, 78, 7},
                     {24, 79, 8}}) {
    SCOPED_TRACE(::testing::Message() << "row " << e.row << " column " << e.column);
    EXPECT_EQ(screen().At(e.row, e.column),
              (Cell{static_cast<uint8_t>(suite.BoxChars[e.box_char - 1]), frame}));
  }
  // The frame ends at row 24 and column 79, so column 80 and row 25 must keep the sentinel.
  for (int row = 1; row <= kScreenRows; ++row) EXPECT_EQ(screen().At(row, 80), sentinel) << row;
  for (int column = 1; column <= kScreenColumns; ++column) {
    EXPECT_EQ(screen().At(25, column), sentinel) << column;
  }
  EXPECT_EQ(screen().At(12, 40), sentinel) << "the inside is not touched";
  EXPECT_FALSE(screen().CursorVisible());
}

TEST_F(DrawingTest, ShortBoxCharactersNeverReadPastTheirEnd) {
  // Only characters 1 and 2 exist here. The top left corner and top edge use them, while the rest
  // fall back to "+" for corners, "-" for the bottom edge and "|" for sides.
  suite.BoxChars = "ab";
  session.SetRole(role::kInactiveFrame);
  DrawFrame(session, 14, 43, 24, 79);
  EXPECT_EQ(Text(14, 43, 44), "ab");
  EXPECT_EQ(Text(14, 78, 79), "b+");
  EXPECT_EQ(Text(15, 43, 43), "|");
  EXPECT_EQ(Text(24, 43, 44), "+-");
  EXPECT_EQ(Text(24, 79, 79), "+");
}

TEST_F(DrawingTest, ClearInsideBlanksOnlyTheInsideInPlainColours) {
  DrawMainScreen();
  ClearInside(session, 1, 1, 24, 79);
  EXPECT_EQ(Text(3, 2, 78), std::string(77, ' '));
  // Row 6 held fields in their own colours, so this shows that colours are reset as well as
  // characters.
  EXPECT_TRUE(AllInAttribute(6, 2, 78, session.PlainAttribute));
  EXPECT_EQ(screen().At(3, 1).ch, static_cast<uint8_t>(suite.BoxChars[3]));
  EXPECT_EQ(session.current_attr, session.PlainAttribute);
}

TEST_F(DrawingTest, MainTitleIsCentredWithAnExactHalfGoingToEven) {
  DrawMainScreen();
  const std::string title = "* * *  Report INDEX Program  * * *";
  ASSERT_EQ(title.size(), 34u);
  // Columns 22 to 55 are exactly 34 cells; the blanks checked on either side catch a title that is
  // shifted or too long.
  EXPECT_EQ(Text(3, 22, 55), title);
  EXPECT_EQ(screen().At(3, 21).ch, ' ');
  EXPECT_EQ(screen().At(3, 56).ch, ' ');
  EXPECT_TRUE(AllInAttribute(3, 22, 55, session.RoleAttribute(role::kHeading)));
  EXPECT_EQ(screen().At(3, 21).attr, session.PlainAttribute);
}

TEST_F(DrawingTest, FileNameFieldIsFourteenCellsOfTheTextFieldColours) {
  DrawMainScreen();
  const uint8_t text_field = session.RoleAttribute(role::kTextField);
  EXPECT_EQ(Text(6, 8, 17), "NAME File:");
  EXPECT_TRUE(AllInAttribute(6, 19, 32, text_field));
  // The cells just before and after the field, columns 18 and 33, must stay plain.
  EXPECT_EQ(screen().At(6, 18).attr, session.PlainAttribute);
  EXPECT_EQ(screen().At(6, 33).attr, session.PlainAttribute);
}

TEST_F(DrawingTest, TwelveCharacterValueLeavesTwoBlankCellsInTheFieldColours) {
  DrawMainScreen();
  FieldCursor cursor = StartFieldCursor(MainScreenForm(), 1, 29);
  // Finding the field also moves the cursor to its first cell and selects its colours, which is
  // why WriteAtCursor needs no position. Twelve characters fill columns 19 to 30 and leave 31 and
  // 32 blank.
  ASSERT_TRUE(NextFieldItem(session, cursor).has_value());
  session.WriteAtCursor("ABCDEFGHIJKL");
  EXPECT_EQ(Text(6, 19, 32), "ABCDEFGHIJKL  ");
  EXPECT_TRUE(AllInAttribute(6, 19, 32, session.RoleAttribute(role::kTextField)));
}

TEST_F(DrawingTest, OptionBoxLegendJoinsTheTwoKeyNamesWithTheSlash) {
  DrawForm(session, OptionBoxForm());
  EXPECT_EQ(Text(23, 66, 74), "PGUP/PGDN");
  // The slash at column 70 has the heading colours, while the key name ending at column 69 has its
  // own.
  EXPECT_EQ(screen().At(23, 70).attr, session.RoleAttribute(role::kHeading));
  EXPECT_EQ(screen().At(23, 69).attr, session.RoleAttribute(role::kKeyName));
  EXPECT_EQ(Text(15, 51, 70), "Index Report Options");
  EXPECT_EQ(session.current_attr, session.RoleAttribute(role::kHeading)) << "last item's colours";
}

}  // namespace
}  // namespace torv
