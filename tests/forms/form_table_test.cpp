/*
 * Walks cursors over the form tables and checks which items they report as fields, in what order
 * and with what position, size and kind. StartFieldCursor picks the items to cover, and each
 * NextFieldItem call moves on to the next field among them, passing over labels. One test writes
 * values through one cursor and reads them back from the screen through a second, so both must
 * visit the fields in the same order.
 */
#include "forms/form_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "forms/drawing.h"
#include "tests/forms/form_fixture.h"

namespace torv {
namespace {

using testing::FormFixture;

class FormTableTest : public ::testing::Test, public FormFixture {};

// A cursor without a count reads to the end of its form; the option box holds labels only, so
// nothing in it is ever taken for a field.
TEST_F(FormTableTest, ACursorWithoutACountFindsEveryFieldOfItsForm) {
  DrawForm(session, MainScreenForm());
  FieldCursor main = StartFieldCursor(MainScreenForm(), 1);
  int fields = 0;
  while (NextFieldItem(session, main)) ++fields;
  // Five file names, four printer fields and the report type.
  EXPECT_EQ(fields, 10);
  FieldCursor box = StartFieldCursor(OptionBoxForm(), 1);
  EXPECT_FALSE(NextFieldItem(session, box).has_value());
}

// The role also settles the expected kind: numeric fields have the numeric role, upper-casing
// fields the text role, and the shown value is neither.
struct ExpectedField {
  int row, start, length, role;
  std::string value;  // written in pass one, read back in pass two
};

// The main screen's fields in binding order: five file names, pdest, psetup, fwidth, flength,
// the report type.
const std::vector<ExpectedField> kMainFields = {
    {6, 19, 14, role::kTextField, "SAMPLE.NAM"},  {7, 19, 14, role::kTextField, "SAMPLE.MSC"},
    {8, 19, 14, role::kTextField, "SAMPLE.NDX"},  {9, 19, 14, role::kTextField, "SAMPLE.REL"},
    {10, 19, 14, role::kTextField, "SAMPLE.REF"}, {6, 54, 5, role::kTextField, "LPT1:"},
    {6, 70, 1, role::kNumericField, "3"},         {7, 53, 3, role::kNumericField, "132"},
    {7, 66, 3, role::kNumericField, " 66"},       {12, 26, 1, role::kShownValue, "A"},
};

TEST_F(FormTableTest, WritingThenReadingBackVisitsTheMainFieldsInOrder) {
  DrawForm(session, MainScreenForm());
  FieldCursor writer = StartFieldCursor(MainScreenForm(), 1, 29);
  for (const ExpectedField& expected : kMainFields) {
    SCOPED_TRACE(expected.value);
    std::optional<CurrentField> placed = NextFieldItem(session, writer);
    ASSERT_TRUE(placed.has_value());
    const CurrentField& field = *placed;
    EXPECT_EQ(field.row, expected.row);
    EXPECT_EQ(field.start, expected.start);
    // The end column is inclusive: 14 cells from column 19 end at 32.
    EXPECT_EQ(field.end, expected.start + expected.length - 1);
    EXPECT_EQ(field.length, expected.length);
    EXPECT_EQ(session.current_attr, session.RoleAttribute(expected.role));
    EXPECT_EQ(field.numeric, expected.role == role::kNumericField);
    EXPECT_EQ(field.upper, expected.role == role::kTextField);
    EXPECT_EQ(screen().CursorRow(), expected.row);
    EXPECT_EQ(screen().CursorColumn(), expected.start);
    // No position is given, because NextFieldItem has just put the cursor on the field's first
    // cell.
    session.WriteAtCursor(expected.value);
  }
  EXPECT_FALSE(NextFieldItem(session, writer).has_value());

  // The cursor is turned on first, so finding it hidden after a read shows that reading did it.
  screen().ShowCursor(true);
  FieldCursor reader = StartFieldCursor(MainScreenForm(), 1, 29);
  for (const ExpectedField& expected : kMainFields) {
    std::string padded = expected.value;
    // Reading returns the whole field, blanks included, so "SAMPLE.NAM" comes back as its ten
    // characters and four blanks.
    padded.resize(static_cast<size_t>(expected.length), ' ');
    EXPECT_EQ(ReadNextField(session, reader), padded);
    EXPECT_FALSE(screen().CursorVisible());
  }
  EXPECT_EQ(ReadNextField(session, reader), std::nullopt);
  EXPECT_EQ(ReadNextField(session, reader), std::nullopt) << "stays exhausted";
}

TEST_F(FormTableTest, CursorsStartedInsideTheTableReadOnlyTheirItems) {
  struct Case {
    int first_item, count;
    std::vector<int> rows_and_starts;  // pairs of each field found
  };
  // Items count from 1 and the count includes the first: 11 items from item 14 end with item 24. A
  // start at 0 or past the last item gives an empty result.
  const Case cases[] = {
      {14, 11, {6, 54, 6, 70, 7, 53, 7, 66, 12, 26}},  // the printer fields, items 14-24
      {22, 2, {12, 26}},                               // the report type
      {24, 6, {}},                                     // only labels left
      {30, 1, {}},                                     // past the table
      {0, 5, {}},
  };
  DrawForm(session, MainScreenForm());
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from item " << c.first_item);
    FieldCursor cursor = StartFieldCursor(MainScreenForm(), c.first_item, c.count);
    std::vector<int> found;
    while (std::optional<CurrentField> field = NextFieldItem(session, cursor)) {
      found.push_back(field->row);
      found.push_back(field->start);
    }
    EXPECT_EQ(found, c.rows_and_starts);
  }
}

TEST_F(FormTableTest, NextFieldItemDrawsNoLabelItPassesOver) {
  FieldCursor cursor = StartFieldCursor(MainScreenForm(), 1, 29);
  // The form has not been drawn here, so the title's row and the "NAME File:" label's cells stay
  // blank unless the search itself draws what it passes.
  ASSERT_TRUE(NextFieldItem(session, cursor).has_value());
  EXPECT_EQ(Text(3, 1, 80), std::string(80, ' '));
  EXPECT_EQ(Text(6, 8, 17), std::string(10, ' '));
}

}  // namespace
}  // namespace torv
