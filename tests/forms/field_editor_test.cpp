/*
 * Plays scripted keys into the field editor and checks where the cursor ends, what the cells hold,
 * how often it beeps and which key ended the edit. The editor is given an area but no list of
 * fields: it finds them on the screen as runs of cells in the text or numeric field colours. Each
 * test therefore paints cells first, queues its keys next and calls EditArea or EditLine last,
 * since the call returns only on an ending key. The first fixture paints a small layout of four
 * fields, and the second uses the real main screen.
 */
#include "forms/field_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/drawing.h"
#include "tests/forms/form_fixture.h"
#include "tests/support/script_keys.h"

namespace torv {
namespace {

using keys::Char;
using keys::Scan;
using testing::FormFixture;
using namespace testing::script_keys;

struct Cursor {
  int row, column;
  bool operator==(const Cursor&) const = default;
};
// Lets a failed comparison print the position as "(3, 12)" instead of raw bytes.
std::ostream& operator<<(std::ostream& out, Cursor c) {
  return out << "(" << c.row << ", " << c.column << ")";
}

// The area rows 3-5, columns 10-30, holding in reading order:
//   A  row 3, columns 12-15, text      B  row 3, columns 20-22, numeric
//   (row 4 holds no field)
//   C  row 5, column 10, text (one cell, on the area's left edge)
//   D  row 5, columns 25-30, text (up to the area's right edge)
constexpr Cursor kA{3, 12}, kB{3, 20}, kC{5, 10}, kD{5, 25};

class FieldEditorTest : public ::testing::Test, public FormFixture {
 protected:
  // The colours alone make these cells fields, so even the single blank at C is one.
  void SetUp() override {
    text_ = session.RoleAttribute(role::kTextField);
    numeric_ = session.RoleAttribute(role::kNumericField);
    screen().Write(kA.row, kA.column, "WXYZ", text_);
    screen().Write(kB.row, kB.column, "123", numeric_);
    screen().Write(kC.row, kC.column, " ", text_);
    screen().Write(kD.row, kD.column, "QRSTUV", text_);
  }

  // Edits from `start` with the keys, then F1 to end.
  void Edit(Cursor start, const std::vector<Key>& keys) {
    // Keys go to the back of the queue, so text that a test queued with Type before calling Edit
    // is played first. The check for no keys left proves that the editor didn't end early on one
    // of them.
    console.Press(keys);
    console.Press({kF1Key});
    edit = EditArea(session, FieldArea{3, 5, 10, 30, static_cast<int16_t>(start.row),
                                       static_cast<int16_t>(start.column)});
    EXPECT_EQ(edit.key, kF1Key);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
  // Where the last edit ended.
  Cursor Where() const { return {edit.field.row, edit.field.column}; }

  EditResult edit;
  uint8_t text_ = 0;
  uint8_t numeric_ = 0;
};

TEST_F(FieldEditorTest, MovementKeys) {
  struct Case {
    const char* name;
    Cursor start;
    std::vector<Key> keys;
    Cursor end;
    int beeps;
  };
  // Rows 3 and 5 hold fields and row 4 none, which gives Tab and Enter a row to pass over. For a
  // trace, Right four times from column 12 reaches 13, 14 and 15, then beeps and stays, since A
  // ends at 15.
  const Case cases[] = {
      {"Tab to the next field on the row", kA, {kTabKey}, kB, 0},
      {"Tab passes a row without fields", kB, {kTabKey}, kC, 0},
      {"Tab on the bottom row's last field wraps to the top", kD, {kTabKey}, kA, 0},
      {"Tab from inside a field", kA, {kRightKey, kRightKey, kTabKey}, kB, 0},
      {"Shift-Tab wraps from the first field to the last", kA, {kShiftTabKey}, kD, 0},
      {"Shift-Tab lands on the first cell of the field before", kC, {kShiftTabKey}, kB, 0},
      {"Shift-Tab from the left edge into the row above", kD, {kShiftTabKey}, kC, 0},
      {"Home goes to the area's first field", kD, {kRightKey, kHomeKey}, kA, 0},
      {"End goes to the last field's first cell", kA, {kEndKey}, kD, 0},
      {"Enter moves to the next row that holds a field", kA, {kEnterKey}, kC, 0},
      {"Enter skips the rest of its own row", kA, {kRightKey, kEnterKey}, kC, 0},
      {"Enter on the bottom row wraps to the top", kD, {kEnterKey}, kA, 0},
      {"Right to the last cell", kA, {kRightKey, kRightKey, kRightKey}, {3, 15}, 0},
      {"Right at the last cell beeps",
       kA,
       {kRightKey, kRightKey, kRightKey, kRightKey},
       {3, 15},
       1},
      {"Left at the first cell beeps", kA, {kLeftKey}, kA, 1},
      {"Left after Right", kA, {kRightKey, kRightKey, kLeftKey}, {3, 13}, 0},
      {"Backspace moves left", kA, {kRightKey, kRightKey, kBackspaceKey}, {3, 13}, 0},
      {"Backspace at the first cell beeps", kA, {kBackspaceKey}, kA, 1},
      {"28 acts as Right and 29 as Left", kA, {Char(28), Char(28), Char(29)}, {3, 13}, 0},
      {"29 at the first cell beeps", kA, {Char(29)}, kA, 1},
      {"28 at the last cell beeps", kC, {Char(28)}, kC, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The console's count runs on across edits, so it restarts for each case.
    console.beeps = 0;
    Edit(c.start, c.keys);
    EXPECT_EQ(Where(), c.end);
    EXPECT_EQ(console.beeps, c.beeps);
  }
  EXPECT_EQ(Text(3, 12, 15), "WXYZ") << "moving changes no text";
  EXPECT_EQ(Text(3, 20, 22), "123");
}

TEST_F(FieldEditorTest, KeysWithoutMeaningBeepAndChangeNothing) {
  // These border on keys that do work: F10 follows the ending keys F1 to F9, and character 31 lies
  // just above 28 and 29, which move the cursor.
  const Key meaningless[] = {Scan(keys::kUp), Scan(keys::kDown), Scan(keys::kIns), Scan(keys::kF10),
                             Char(1),         Char(0),           Char(31),         Scan(30)};
  for (Key key : meaningless) {
    SCOPED_TRACE(::testing::Message() << "code " << key.code << (key.extended ? " (scan)" : ""));
    console.beeps = 0;
    // Moving Right first puts the cursor inside the field, so a key that wrongly jumped to the
    // field's start would be noticed.
    Edit(kA, {kRightKey, key});
    EXPECT_EQ(console.beeps, 1);
    EXPECT_EQ(Where(), (Cursor{3, 13}));
    EXPECT_EQ(Text(3, 12, 15), "WXYZ");
  }
}

TEST_F(FieldEditorTest, EndingKeysLeaveTheirCodeAndTheCursorHidden) {
  struct Case {
    Key key;
    int code;
  };
  std::vector<Case> cases = {{kEscKey, 27}, {Scan(keys::kPgUp), 73}, {Scan(keys::kPgDn), 81}};
  // Each function key's expected code is its own scan code.
  for (int f = keys::kF1; f <= keys::kF9; ++f) cases.push_back({Scan(f), f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The record of waits grows with each edit; clearing it leaves just the two waits of this
    // case, one for Tab and one for the ending key.
    console.cursor_shown_at_wait.clear();
    console.Press({kTabKey, c.key});
    edit = EditArea(session, FieldArea{3, 5, 10, 30, 3, 12});
    EXPECT_EQ(edit.key.code, c.code);
    // The code alone doesn't identify a key: the same number can be a character or a scan code,
    // and this flag tells them apart.
    EXPECT_EQ(edit.key.extended, c.key.extended);
    EXPECT_EQ(Where(), kB) << "the result holds the field where editing ended";
    EXPECT_EQ(console.cursor_shown_at_wait, (std::vector<bool>{true, true}));
    EXPECT_FALSE(screen().CursorVisible());
  }
  EXPECT_EQ(console.beeps, 0);
}

TEST_F(FieldEditorTest, TypingOverwritesInTheFieldColoursAndMovesOnWhenFull) {
  Edit(kA, {kRightKey});
  console.Type("ab");
  // Editing resumes at column 13, so "a" and "b" replace X and Y while W and Z stay. The cursor
  // then rests on Z at column 15, still inside the field.
  Edit(Where(), {});
  EXPECT_EQ(Text(3, 12, 15), "WABZ");
  EXPECT_EQ(Where(), (Cursor{3, 15}));
  EXPECT_TRUE(AllInAttribute(3, 12, 15, text_));

  console.Type("c");
  Edit(Where(), {});
  EXPECT_EQ(Text(3, 12, 15), "WABC");
  EXPECT_EQ(Where(), kB) << "filling the last cell moves to the next field";
}

TEST_F(FieldEditorTest, TextFieldsUpperCaseOnlyTheLettersAToZ) {
  console.Type("y");
  Edit(kC, {});
  EXPECT_EQ(Text(5, 10, 10), "Y");
  EXPECT_EQ(Where(), kD) << "a one-cell field moves on at once";

  // Only q and z change. The backquote and the brace are the characters just before "a" and just
  // after "z", and \x81 is a byte above ASCII; all three must pass through as typed.
  console.Type("q1\x81{`z");
  Edit(kD, {});
  EXPECT_EQ(Text(5, 25, 30), "Q1\x81{`Z");
}

TEST_F(FieldEditorTest, NumericFieldsAcceptOnlyBlankAndBracketToColon) {
  struct Case {
    char typed;
    bool accepted;
  };
  // Apart from the blank, the accepted characters run from "(" to ":" in ASCII order, which takes
  // in the digits, "+", "-" and "/". The apostrophe and the semicolon lie one step outside each
  // end.
  const Case cases[] = {{'-', true},  {'/', true},   {':', true},  {' ', true},
                        {'(', true},  {'0', true},   {'9', true},  {'A', false},
                        {'a', false}, {'\'', false}, {';', false}, {'+', true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "'" << c.typed << "'");
    // An accepted character overwrites the first cell, so the field is refilled before each case.
    screen().Write(kB.row, kB.column, "123", numeric_);
    console.beeps = 0;
    console.Type(std::string(1, c.typed));
    Edit(kB, {});
    // An accepted "-" turns "123" into "-23" and moves to column 21; a refused character leaves
    // text and cursor alone and beeps once.
    EXPECT_EQ(Text(3, 20, 22), c.accepted ? std::string(1, c.typed) + "23" : "123");
    EXPECT_EQ(Where(), c.accepted ? (Cursor{3, 21}) : kB);
    EXPECT_EQ(console.beeps, c.accepted ? 0 : 1);
  }
}

TEST_F(FieldEditorTest, DelAndCtrlEndBlankWithoutMovingTheCursor) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    std::string text;
    int column;
  };
  // For the first case, Right puts the cursor on X at column 13. Del removes X, moves Y and Z one
  // cell left and blanks the last cell, giving "WYZ " with the cursor still at 13.
  const Case cases[] = {
      {"Del pulls the rest of the field left", {kRightKey, kDelKey}, "WYZ ", 13},
      {"Del on the last cell blanks that cell only",
       {kRightKey, kRightKey, kRightKey, kDelKey},
       "WXY ",
       15},
      {"Del twice on the first cell", {kDelKey, kDelKey}, "YZ  ", 12},
      {"Ctrl-End on the first cell blanks the whole field", {kCtrlEndKey}, "    ", 12},
      {"Ctrl-End inside the field blanks from the cursor",
       {kRightKey, kRightKey, kCtrlEndKey},
       "WX  ",
       14},
      {"Backspace never erases", {kRightKey, kRightKey, kBackspaceKey, kBackspaceKey}, "WXYZ", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case may have blanked part of the field, so its text is put back.
    screen().Write(kA.row, kA.column, "WXYZ", text_);
    Edit(kA, c.keys);
    EXPECT_EQ(Text(3, 12, 15), c.text);
    EXPECT_EQ(Where(), (Cursor{3, c.column}));
    // Blanked cells must keep the field's colours, because a cell in other colours would no longer
    // belong to the field.
    EXPECT_TRUE(AllInAttribute(3, 12, 15, text_));
    EXPECT_EQ(Text(3, 16, 19), "    ") << "nothing outside the field changes";
  }
  EXPECT_EQ(console.beeps, 0);
}

TEST_F(FieldEditorTest, ASingleFieldAreaAlwaysLandsOnItsFirstCell) {
  // Removes the four fields painted by SetUp, leaving the one written next as the only field in
  // the area.
  screen().Clear(session.PlainAttribute);
  screen().Write(4, 14, "ABCD", text_);
  for (Key key : {kTabKey, kShiftTabKey, kHomeKey, kEndKey, kEnterKey}) {
    SCOPED_TRACE(key.code);
    // The two Right moves take the cursor to column 16, so landing on 14 shows that each key
    // really moved it. This holds for Enter too, because the area has three rows.
    console.Press({kRightKey, kRightKey, key, kF1Key});
    edit = EditArea(session, FieldArea{3, 5, 10, 30, 4, 14});
    EXPECT_EQ(Where(), (Cursor{4, 14}));
    EXPECT_EQ(edit.field.end, 17);
  }
  EXPECT_EQ(console.beeps, 0);
}

TEST_F(FieldEditorTest, EnterEndsEditingInAOneRowArea) {
  console.Press({kRightKey, kEnterKey});
  // With a single row there is no next row for Enter to go to, so it ends the edit and is returned
  // as the ending key, with the cursor left at column 26.
  edit = EditLine(session, 5, 25, 30);
  EXPECT_EQ(edit.key, kEnterKey);
  EXPECT_EQ(Where(), (Cursor{5, 26}));
  EXPECT_EQ(edit.field.end, 30);

  // Six letters fill columns 25 to 30 exactly. Filling the last cell moves on to the next field,
  // which here is the same one.
  console.Type("abcdef");
  console.Press({kEscKey});
  edit = EditLine(session, 5, 25, 30);
  EXPECT_EQ(Text(5, 25, 30), "ABCDEF");
  EXPECT_EQ(Where(), (Cursor{5, 25})) << "a full single field wraps onto itself";
  EXPECT_EQ(edit.key, kEscKey);
}

TEST_F(FieldEditorTest, AnAreaWithoutFieldsBeepsAndStillEndsOnItsKeys) {
  screen().Clear(session.PlainAttribute);
  console.Press({kTabKey, kShiftTabKey, kHomeKey, kEndKey, kEnterKey, Char('x'), kDelKey, kF1Key});
  edit = EditArea(session, FieldArea{3, 5, 10, 30, 4, 10});
  EXPECT_EQ(edit.key, kF1Key);
  EXPECT_EQ(edit.field.length, 0) << "no field to end in";
  // Seven keys come before F1, and F1 itself ends the edit without a beep.
  EXPECT_EQ(console.beeps, 8) << "once on entry, once for each key";
  for (int row = 3; row <= 5; ++row) {
    EXPECT_EQ(Text(row, 10, 30), std::string(21, ' '));
    EXPECT_TRUE(AllInAttribute(row, 10, 30, session.PlainAttribute));
  }
}

TEST_F(FieldEditorTest, AStartCellOutsideAnyFieldStartsAtTheNextField) {
  // Row 4 holds no field, so the search goes on in reading order and finds C on row 5. Unlike in
  // an area without fields, this causes no beep.
  Edit({4, 10}, {});
  EXPECT_EQ(Where(), kC);
  EXPECT_EQ(console.beeps, 0);
}

TEST_F(FieldEditorTest, CellsOutsideTheScreenAreNeverAField) {
  // Cells off the screen read back in the default attribute, which is not the plain one here.
  screen().Clear(session.PlainAttribute);
  screen().Write(25, 75, "ABCD", text_);
  // The area reaches past row 25 and column 80 and even starts off the screen, at row 26. Each key
  // must still settle on the one real field, columns 75 to 78 of row 25.
  const FieldArea past_the_corner{24, 26, 70, 85, 26, 70};
  for (Key key : {kTabKey, kShiftTabKey, kEndKey, kEnterKey}) {
    SCOPED_TRACE(key.code);
    console.Press({key, kF1Key});
    edit = EditArea(session, past_the_corner);
    EXPECT_EQ(Where(), (Cursor{25, 75}));
    EXPECT_EQ(edit.field.end, 78);
  }
  EXPECT_EQ(console.beeps, 0);
}

// Runs the editor on the fields of the drawn main screen, so these tests also depend on that
// form's layout and colours.
class MainScreenEditTest : public ::testing::Test, public FormFixture {
 protected:
  void SetUp() override {
    DrawActiveFrame(session, 1, 1, 24, 79);
    DrawForm(session, MainScreenForm());
  }
  // Where the last edit ended.
  Cursor Where() const { return {edit.field.row, edit.field.column}; }

  EditResult edit;
};

TEST_F(MainScreenEditTest, EnterWalksTheFileNameFieldsAndNeverEndsEditing) {
  const FieldArea file_names{6, 10, 19, 32, 6, 19};
  // The five file names stand on rows 6 to 10. One Enter from row 6 gives row 7, four give row 10,
  // five wrap back to row 6 and six give row 7 again, which is what 6 + rows % 5 computes.
  for (int rows : {1, 4, 5, 6}) {
    SCOPED_TRACE(rows);
    console.Press(std::vector<Key>(static_cast<size_t>(rows), kEnterKey));
    console.Press({kF1Key});
    edit = EditArea(session, file_names);
    EXPECT_EQ(Where(), (Cursor{6 + rows % 5, 19}));
    EXPECT_EQ(edit.key, kF1Key);
  }
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(MainScreenEditTest, TabWalksThePrinterFieldsAndTellsTheirKinds) {
  // Editing starts on the five-cell field at row 6, column 54. It is listed last in the steps
  // because the fourth Tab wraps back to it.
  const FieldArea printer{6, 8, 53, 73, 6, 54};
  struct Step {
    Cursor at;
    int length;
    bool numeric;
  };
  const Step steps[] = {
      {{6, 70}, 1, true}, {{7, 53}, 3, true}, {{7, 66}, 3, true}, {{6, 54}, 5, false}};
  // Every pass starts afresh from the same field and presses Tab once more than the pass before,
  // so a wrong step shows up at its own number.
  for (size_t tabs = 1; tabs <= std::size(steps); ++tabs) {
    SCOPED_TRACE(tabs);
    console.Press(std::vector<Key>(tabs, kTabKey));
    console.Press({kF1Key});
    edit = EditArea(session, printer);
    const Step& step = steps[tabs - 1];
    EXPECT_EQ(Where(), step.at);
    EXPECT_EQ(edit.field.length, step.length);
    EXPECT_EQ(edit.field.numeric, step.numeric);
    EXPECT_EQ(edit.field.upper, !step.numeric);
    // The editor also leaves the session writing in the colours of the field it ended in.
    EXPECT_EQ(session.current_attr, screen().At(step.at.row, step.at.column).attr);
  }
}

}  // namespace
}  // namespace torv
