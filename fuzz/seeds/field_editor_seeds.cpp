/*
 * Builds named inputs for the field editor target, each describing one editing session: an area
 * with a start cell, runs of cells with their kinds, and the keys pressed. Small helpers assemble
 * the three parts, and Editing hands them to EncodeFieldEditorInput, so the byte layout is left to
 * that function. Nothing here checks that the parts agree, which is what allows inverted areas,
 * starts outside a field and runs beyond the area.
 */
#include "fuzz/seeds/field_editor_seeds.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "fuzz/field_editor_input.h"
#include "platform/key.h"

namespace torv::fuzzing {
namespace {

using KeyList = std::vector<Key>;

// The cast is needed because a braced initializer refuses to narrow an int to int16_t. The bounds
// are passed on in the order given, even when top is greater than bottom.
FieldArea Area(int top, int bottom, int left, int right, int start_row, int start_column) {
  auto cell = [](int value) { return static_cast<int16_t>(value); };
  return {cell(top), cell(bottom), cell(left), cell(right), cell(start_row), cell(start_column)};
}

// Typed characters, then the keys that follow.
KeyList Keys(std::string_view typed, std::initializer_list<Key> then = {}) {
  KeyList keys;
  // Going through uint8_t keeps a character above 127 from turning into a negative key code.
  for (char c : typed) keys.push_back(keys::Char(static_cast<uint8_t>(c)));
  keys.insert(keys.end(), then);
  return keys;
}

KeyList Join(std::initializer_list<KeyList> parts) {
  KeyList keys;
  for (const KeyList& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

Seed Editing(std::string name, FieldArea area, std::vector<FieldRun> runs, KeyList keys) {
  return {std::move(name), EncodeFieldEditorInput({area, std::move(runs), std::move(keys)})};
}

// The names under keys:: are bare codes, while these are complete Key values. Char and Scan make
// different kinds of key, so a code must go through the one it belongs to.
constexpr Key kTab = keys::Char(keys::kTab);
constexpr Key kEnter = keys::Char(keys::kEnter);
constexpr Key kEsc = keys::Char(keys::kEsc);
constexpr Key kBackspace = keys::Char(keys::kBackspace);
constexpr Key kShiftTab = keys::Scan(keys::kShiftTab);
constexpr Key kHome = keys::Scan(keys::kHome);
constexpr Key kEnd = keys::Scan(keys::kEnd);
constexpr Key kLeft = keys::Scan(keys::kLeft);
constexpr Key kRight = keys::Scan(keys::kRight);
constexpr Key kDel = keys::Scan(keys::kDel);
constexpr Key kCtrlEnd = keys::Scan(keys::kCtrlEnd);

// The five file-name fields of 14 cells, one a row, as the file names screen has them: each made
// of two runs of the text-field attribute.
std::vector<FieldRun> FileNameFields() {
  // The runs of a row touch: 12 cells from column 30 end at 41 and the next two are 42 and 43,
  // giving 14 cells. The "file-name-fields" area, rows 6 to 10 and columns 30 to 43, fits these
  // rows exactly and must change with them.
  std::vector<FieldRun> runs;
  for (int row = 6; row <= 10; ++row) {
    runs.push_back({row, 30, 12, RunKind::kTextField});
    runs.push_back({row, 42, 2, RunKind::kTextField});
  }
  return runs;
}

}  // namespace

// Run lengths and positions are chosen to meet borders. In "numbers-beside-texts" the numeric run
// covers columns 5 to 10 and the text run starts at 11, so only their kind parts them. In
// "fields-at-the-screen-edges" the two right-hand runs both end at column 80, and 14 letters are
// typed where a run has five or six cells. In "plain-run-splits-a-field" the plain cells 14 and 15
// lie inside a text run from 10 to 21, with four cells before them and six after.
Seeds FieldEditorSeeds() {
  return {
      Editing("one-row-text-field", Area(5, 5, 10, 40, 5, 10), {{5, 10, 12, RunKind::kTextField}},
              Keys("lee", {kLeft, kLeft, kDel, kRight, kCtrlEnd, kHome, kEnd, keys::Char('x'),
                           kBackspace, kEnter})),
      Editing("file-name-fields", Area(6, 10, 30, 43, 6, 30), FileNameFields(),
              Join({{kTab, kTab, kTab, kShiftTab},
                    Keys("SAMPLE.NAM", {kEnter, kEnter}),
                    Keys("sample.ndx", {kHome, kEnd, kCtrlEnd, keys::Scan(keys::kF1)})})),
      Editing("numbers-beside-texts", Area(12, 12, 1, 80, 12, 1),
              {{12, 5, 6, RunKind::kNumericField},
               {12, 11, 6, RunKind::kTextField},
               {12, 20, 3, RunKind::kNumericField}},
              Join({Keys("12a3 (5)", {kTab}),
                    Keys("abc", {kTab}),
                    Keys("9x:", {kShiftTab, kDel}),
                    {keys::Scan(keys::kPgDn)}})),
      Editing("fields-at-the-screen-edges", Area(0, 26, 0, 81, 1, 1),
              {{1, 1, 5, RunKind::kTextField},
               {13, 75, 6, RunKind::kTextField},
               {25, 76, 5, RunKind::kNumericField}},
              Join({{kEnd},
                    Keys("abcdefghijklmn", {kHome, kShiftTab, kTab}),
                    Keys("12345678"),
                    {kEsc}})),
      Editing("start-outside-any-field", Area(3, 20, 5, 70, 20, 70),
              {{4, 10, 8, RunKind::kTextField}, {15, 40, 8, RunKind::kOtherColour}},
              Join({{kTab, kTab, kTab}, Keys("zz", {keys::Scan(keys::kPgUp)})})),
      Editing("no-field-in-the-area", Area(2, 4, 2, 10, 2, 2), {{10, 10, 5, RunKind::kTextField}},
              Keys("a", {kTab, kEnter, keys::Scan(keys::kF5)})),
      Editing("plain-run-splits-a-field", Area(8, 8, 1, 80, 8, 10),
              {{8, 10, 12, RunKind::kTextField}, {8, 14, 2, RunKind::kPlain}},
              Keys("abcdefghijkl", {kShiftTab, kShiftTab, kEnter})),
      Editing("inverted-area", Area(10, 5, 50, 20, 10, 50), {{7, 30, 6, RunKind::kTextField}},
              {kTab, kEnter, keys::Char('q'), kEsc}),
      Editing("one-cell-area", Area(7, 7, 7, 7, 7, 7), {{7, 7, 1, RunKind::kTextField}},
              Keys("ab", {kLeft, kRight, kDel, kCtrlEnd, kEnter})),
      Editing("keys-without-an-action", Area(1, 25, 1, 80, 1, 1),
              {{3, 3, 10, RunKind::kTextField}, {20, 60, 10, RunKind::kNumericField}},
              {keys::Char(1), keys::Char(28), keys::Char(29), keys::Char(31), keys::Char(255),
               keys::Scan(keys::kUp), keys::Scan(keys::kDown), keys::Scan(keys::kIns),
               keys::Scan(keys::kF10), keys::Scan(0), keys::Scan(keys::kF9)}),
      Editing("no-keys", Area(5, 5, 10, 40, 5, 10), {{5, 10, 12, RunKind::kTextField}}, {}),
  };
}

}  // namespace torv::fuzzing
