#include "forms/field_editor.h"

#include <array>
#include <optional>

#include "platform/key.h"
#include "session/attributes.h"
#include "session/text_fields.h"

namespace torv {
namespace {

enum class Action {
  kEnd,        // ends editing; the key is the result
  kEnter,      // ends editing in a one-row area, else the next row's first field
  kBackspace,  // one cell left, erasing nothing
  kNextField,
  kPreviousField,
  kRight,
  kLeft,
  kDelete,      // the rest of the field moves one cell left
  kClearToEnd,  // blanks from the cursor to the field's last cell
  kFirstField,  // the area's first field in reading order
  kLastField,   // the area's last field in reading order
  kType,
  kBeep,
};

// The editor's keys: the first row whose codes hold the key decides. Keys found in no row beep.
struct KeyBinding {
  bool extended;
  int first_code;
  int last_code;
  Action action;
};

constexpr std::array<KeyBinding, 18> kKeyTable = {{
    {false, keys::kEsc, keys::kEsc, Action::kEnd},
    {false, keys::kEnter, keys::kEnter, Action::kEnter},
    {false, keys::kBackspace, keys::kBackspace, Action::kBackspace},
    {false, keys::kTab, keys::kTab, Action::kNextField},
    {false, 28, 28, Action::kRight},
    {false, 29, 29, Action::kLeft},
    {false, 0, 31, Action::kBeep},
    {false, 32, 255, Action::kType},
    {true, keys::kF1, keys::kF9, Action::kEnd},
    {true, keys::kPgUp, keys::kPgUp, Action::kEnd},
    {true, keys::kPgDn, keys::kPgDn, Action::kEnd},
    {true, keys::kDel, keys::kDel, Action::kDelete},
    {true, keys::kShiftTab, keys::kShiftTab, Action::kPreviousField},
    {true, keys::kHome, keys::kHome, Action::kFirstField},
    {true, keys::kEnd, keys::kEnd, Action::kLastField},
    {true, keys::kRight, keys::kRight, Action::kRight},
    {true, keys::kLeft, keys::kLeft, Action::kLeft},
    {true, keys::kCtrlEnd, keys::kCtrlEnd, Action::kClearToEnd},
}};

Action ActionFor(Key key) {
  for (const KeyBinding& binding : kKeyTable) {
    if (binding.extended == key.extended && key.code >= binding.first_code &&
        key.code <= binding.last_code) {
      return binding.action;
    }
  }
  return Action::kBeep;
}

// Blank and "(" to ":" (the digits among them) may be typed into a numeric field.
bool NumericAccepts(uint8_t ch) { return ch == ' ' || (ch >= 40 && ch <= 58); }

class FieldEditor {
 public:
  FieldEditor(Session& session, const FieldArea& area)
      : session_(session),
        screen_(session.screen()),
        area_(area),
        width_(area.right - area.left + 1),
        cell_count_(width_ > 0 && area.bottom >= area.top ? width_ * (area.bottom - area.top + 1)
                                                          : 0) {}

  EditResult Run() {
    Begin();
    for (;;) {
      screen_.SetCursor(field_.row, field_.column);
      screen_.ShowCursor(true);
      Key key = session_.console.WaitKey();
      screen_.ShowCursor(false);
      Action action = ActionFor(key);
      if (action == Action::kEnd || (action == Action::kEnter && area_.top == area_.bottom)) {
        return EditResult{key, field_};
      }
      if (!has_field_) {
        session_.Beep();
        continue;
      }
      Apply(action, key);
    }
  }

 private:
  // The start cell's field becomes the current one; a start cell outside any field takes the
  // first field after it, and an area without fields leaves nothing to edit.
  void Begin() {
    field_.row = area_.start_row;
    field_.start = field_.end = field_.column = area_.start_column;
    field_.length = 0;
    if (IsFieldCell(area_.start_row, area_.start_column)) {
      EnterField(area_.start_row, area_.start_column);
      return;
    }
    if (std::optional<int> found = SearchForward(IndexOf(field_.row, field_.column))) {
      EnterField(RowOf(*found), ColumnOf(*found));
      return;
    }
    session_.Beep();
  }

  void Apply(Action action, Key key) {
    switch (action) {
      case Action::kEnter:
        NextFieldAfter(IndexOf(field_.row, area_.right));
        break;
      case Action::kNextField:
        NextFieldAfter(IndexOf(field_.row, field_.end));
        break;
      case Action::kPreviousField:
        PreviousFieldBefore(IndexOf(field_.row, field_.start));
        break;
      case Action::kFirstField:
        NextFieldAfter(IndexOf(area_.top, area_.left - 1));
        break;
      case Action::kLastField:
        PreviousFieldBefore(IndexOf(area_.bottom, area_.right + 1));
        break;
      case Action::kBackspace:
      case Action::kLeft:
        MoveWithin(-1);
        break;
      case Action::kRight:
        MoveWithin(+1);
        break;
      case Action::kDelete:
        DeleteUnderCursor();
        break;
      case Action::kClearToEnd:
        screen_.Fill(field_.row, field_.column, field_.end, ' ', FieldAttribute());
        break;
      case Action::kType:
        Type(static_cast<uint8_t>(key.code));
        break;
      case Action::kEnd:
      case Action::kBeep:
        session_.Beep();
        break;
    }
  }

  void MoveWithin(int step) {
    int column = field_.column + step;
    if (column < field_.start || column > field_.end) {
      session_.Beep();
      return;
    }
    field_.column = column;
  }

  void DeleteUnderCursor() {
    uint8_t attr = FieldAttribute();
    for (int column = field_.column; column < field_.end; ++column) {
      screen_.Put(field_.row, column, screen_.At(field_.row, column + 1).ch, attr);
    }
    screen_.Put(field_.row, field_.end, ' ', attr);
  }

  void Type(uint8_t ch) {
    if (field_.numeric && !NumericAccepts(ch)) {
      session_.Beep();
      return;
    }
    if (field_.upper) ch = static_cast<uint8_t>(UpperChar(static_cast<char>(ch)));
    screen_.Put(field_.row, field_.column, ch, FieldAttribute());
    if (field_.column < field_.end) {
      ++field_.column;
    } else {
      NextFieldAfter(IndexOf(field_.row, field_.end));
    }
  }

  // The search passes over the area's cells at most once; finding no field beeps and the
  // cursor stays where it was.
  void NextFieldAfter(int index) {
    if (std::optional<int> found = SearchForward(index + 1)) {
      EnterField(RowOf(*found), ColumnOf(*found));
    } else {
      session_.Beep();
    }
  }

  void PreviousFieldBefore(int index) {
    std::optional<int> found = SearchBackward(index - 1);
    if (!found) {
      session_.Beep();
      return;
    }
    int row = RowOf(*found);
    int start = ColumnOf(*found);
    uint8_t attr = screen_.At(row, start).attr;
    while (IsFieldCell(row, start - 1) && screen_.At(row, start - 1).attr == attr) --start;
    EnterField(row, start);
  }

  std::optional<int> SearchForward(int from) const {
    for (int step = 0; step < cell_count_; ++step) {
      int index = Wrap(from + step);
      if (IsFieldCell(RowOf(index), ColumnOf(index))) return index;
    }
    return std::nullopt;
  }

  std::optional<int> SearchBackward(int from) const {
    for (int step = 0; step < cell_count_; ++step) {
      int index = Wrap(from - step);
      if (IsFieldCell(RowOf(index), ColumnOf(index))) return index;
    }
    return std::nullopt;
  }

  // The field begins at (row, start) and runs right while the attribute stays the same, up to
  // the area's right column.
  void EnterField(int row, int start) {
    uint8_t attr = screen_.At(row, start).attr;
    int end = start;
    while (IsFieldCell(row, end + 1) && screen_.At(row, end + 1).attr == attr) ++end;
    Colors colors = SplitAttribute(attr);
    field_.row = row;
    field_.start = field_.column = start;
    field_.end = end;
    field_.length = end - start + 1;
    field_.foreground = colors.fg;
    field_.background = colors.bg;
    field_.numeric = attr == session_.RoleAttribute(role::kNumericField);
    field_.upper = attr == session_.RoleAttribute(role::kTextField);
    session_.current_attr = attr;
    has_field_ = true;
  }

  uint8_t FieldAttribute() const { return AttributeOf(field_.foreground, field_.background); }

  // A cell of a field: inside the area and the screen, and not in the plain attribute.
  bool IsFieldCell(int row, int column) const {
    bool inside = row >= area_.top && row <= area_.bottom && column >= area_.left &&
                  column <= area_.right && row >= 1 && row <= kScreenRows && column >= 1 &&
                  column <= kScreenColumns;
    return inside && screen_.At(row, column).attr != session_.PlainAttribute;
  }

  // Cells are numbered in reading order from the area's top-left cell.
  int IndexOf(int row, int column) const {
    return (row - area_.top) * width_ + (column - area_.left);
  }
  int Wrap(int index) const { return ((index % cell_count_) + cell_count_) % cell_count_; }
  int RowOf(int index) const { return area_.top + index / width_; }
  int ColumnOf(int index) const { return area_.left + index % width_; }

  Session& session_;
  Screen& screen_;
  FieldArea area_;
  int width_;
  int cell_count_;
  CurrentField field_;
  bool has_field_ = false;
};

}  // namespace

EditResult EditArea(Session& session, const FieldArea& area) {
  return FieldEditor(session, area).Run();
}

EditResult EditLine(Session& session, int row, int left, int right) {
  auto cell = [](int value) { return static_cast<int16_t>(value); };
  return EditArea(session,
                  FieldArea{cell(row), cell(row), cell(left), cell(right), cell(row), cell(left)});
}

}  // namespace torv
