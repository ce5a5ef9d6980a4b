// Screen forms as data: a ScreenForm is an ordered list of FormItems (labels and input fields,
// each with its position and colour role), and a FieldCursor walks a form to place values in its
// fields or read them back from the screen. The main screen's two tables live here; the option
// pages' tables live with the option pages.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "forms/current_field.h"
#include "session/session.h"

namespace torv {

struct FormItem {
  int16_t kind;    // colour role: 1 label, 5 key name, 6 heading, 7 shown value, 8 text, 9 numeric
  int16_t row;     // 1-25
  int16_t column;  // 1-80; 0 centres the text on the 79 columns inside the main frame
  std::string_view variable;  // empty for a label; a field otherwise
  std::string_view text;      // a label's text, or a field's placeholder (its width)

  bool IsField() const { return !variable.empty(); }
};

using ScreenForm = std::span<const FormItem>;

// Bounds of the field editor's area and the cell where editing starts.
struct FieldArea {
  int16_t top, bottom, left, right, start_row, start_column;
};

ScreenForm MainScreenForm();  // 29 items
ScreenForm OptionBoxForm();   // 7 items

// The item's screen column: a column of 0 centres the text, (79 - length) / 2 rounded half to even.
int ItemColumn(const FormItem& item);

// A reading position in a form and the number of items still to be read there.
struct FieldCursor {
  ScreenForm form;
  size_t next = 0;       // index of the next item to read
  size_t remaining = 0;  // items still to read
};

// Starts at item `first_item` (1-based) with `count` items (all to the end when count is 0).
FieldCursor StartFieldCursor(ScreenForm form, int first_item, int count = 0);

// Reads items until a field: sets its colours, puts the cursor on its first cell and returns the
// field. Nullopt when the count runs out first. Labels passed over are not drawn.
std::optional<CurrentField> NextFieldItem(Session& session, FieldCursor& cursor);
// The field's cells read back from the screen, blanks included. Hides the cursor.
std::string ReadFieldText(Session& session, const CurrentField& field);
// NextFieldItem, then ReadFieldText; nullopt when no field is left.
std::optional<std::string> ReadNextField(Session& session, FieldCursor& cursor);

}  // namespace torv
