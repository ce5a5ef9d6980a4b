/*
 * Holds the two forms as constant tables and finds their input fields on the screen.
 * StartFieldCursor selects a stretch of items, NextFieldItem steps through it past the labels, and
 * ReadFieldText collects the characters the screen shows inside the field found. The FieldCursor
 * carries the position between calls, so repeated calls with the same one visit the fields in
 * table order. A field's width is the length of its placeholder, so the blanks in the tables
 * decide how many cells are read back.
 */
#include "forms/form_table.h"

#include <algorithm>
#include <array>

#include "session/attributes.h"
#include "session/number_text.h"

namespace torv {
namespace {

constexpr std::string_view kFileField = "              ";  // 14 blanks
constexpr std::string_view kPrinterDestField = "     ";
constexpr std::string_view kOneCell = " ";
constexpr std::string_view kThreeCells = "   ";

// Kinds are colour roles; fields are bound to values by their order, never by their name.
constexpr std::array<FormItem, 29> kMainScreenForm = {{
    {6, 3, 0, "", "* * *  Report INDEX Program  * * *"},
    {6, 5, 5, "", "FILE Names:"},
    {1, 6, 8, "", "NAME File:"},
    {8, 6, 19, "NFS", kFileField},
    {1, 7, 8, "", "MISC File:"},
    {8, 7, 19, "MFS", kFileField},
    {1, 8, 8, "", "INDX File:"},
    {8, 8, 19, "IFS", kFileField},
    {1, 9, 8, "", "RELATIVE :"},
    {8, 9, 19, "RFS", kFileField},
    {1, 10, 8, "", "REFERENCE:"},
    {8, 10, 19, "IFS", kFileField},  // holds the REFERENCE file name
    {6, 5, 38, "", "PRINTER Parameters:"},
    {1, 6, 40, "", "Printer DEST:"},
    {8, 6, 54, "pdest", kPrinterDestField},
    {1, 6, 61, "", "SETUP #:"},
    {9, 6, 70, "psetup", kOneCell},
    {1, 7, 40, "", "Forms WIDTH:"},
    {9, 7, 53, "fwidth", kThreeCells},
    {1, 7, 58, "", "LENGTH:"},
    {9, 7, 66, "flength", kThreeCells},
    {6, 12, 5, "", "Processing INDEX for"},
    {7, 12, 26, "ITYPE", kOneCell},
    {6, 15, 5, "", "PRESS Function Key for desired option"},
    {1, 16, 9, "", "F1  Change FILE Names"},
    {1, 17, 9, "", "F2  Change PRINTER Parameters"},
    {1, 19, 9, "", "F4  Change OPTIONS for Index"},
    {1, 20, 9, "", "F5  PRINT INDEX for Report"},
    {1, 22, 9, "", "F9  RETURN to MAIN MENU"},
}};

constexpr std::array<FormItem, 7> kOptionBoxForm = {{
    {6, 15, 51, "", "Index Report Options"},
    {5, 23, 49, "", "F1"},
    {6, 23, 52, "", "End"},
    {5, 23, 57, "", "F2"},
    {6, 23, 60, "", "File"},
    {5, 23, 66, "", "PGUP PGDN"},
    {6, 23, 70, "", "/"},  // joins the two key names of the item before
}};

}  // namespace

ScreenForm MainScreenForm() { return kMainScreenForm; }
ScreenForm OptionBoxForm() { return kOptionBoxForm; }

int ItemColumn(const FormItem& item) {
  if (item.column != 0) return item.column;
  // The size becomes a double before the subtraction, since an unsigned one would wrap for a text
  // longer than 79. The 34-character main heading gives 22.5 and so column 22.
  return static_cast<int>(RoundHalfEven((79.0 - static_cast<double>(item.text.size())) / 2.0));
}

FieldCursor StartFieldCursor(ScreenForm form, int first_item, int count) {
  FieldCursor cursor{form};
  // The cursor returned here has nothing remaining, so NextFieldItem answers nullopt at once.
  if (first_item < 1 || static_cast<size_t>(first_item) > form.size()) return cursor;
  cursor.next = static_cast<size_t>(first_item - 1);
  size_t available = form.size() - cursor.next;
  // A count past the end is cut: item 28 of 29 with a count of 5 leaves 2 items.
  cursor.remaining = count <= 0 ? available : std::min(available, static_cast<size_t>(count));
  return cursor;
}

std::optional<CurrentField> NextFieldItem(Session& session, FieldCursor& cursor) {
  while (cursor.remaining > 0 && cursor.next < cursor.form.size()) {
    const FormItem& item = cursor.form[cursor.next++];
    // Labels use up the count too, so it limits items and not fields: items 3 and 4 of the main
    // form yield the single field NFS.
    --cursor.remaining;
    if (!item.IsField()) continue;
    CurrentField field;
    field.row = item.row;
    field.start = field.column = ItemColumn(item);
    field.length = static_cast<int>(item.text.size());
    // The end is inclusive: NFS starts at column 19, is 14 wide and ends at 32.
    field.end = field.start + field.length - 1;
    Colors colors = SplitAttribute(session.RoleAttribute(item.kind));
    field.foreground = colors.fg;
    field.background = colors.bg;
    field.numeric = item.kind == role::kNumericField;
    field.upper = item.kind == role::kTextField;
    session.SetRole(item.kind);
    session.screen().SetCursor(field.row, field.start);
    return field;
  }
  cursor.remaining = 0;
  return std::nullopt;
}

std::string ReadFieldText(Session& session, const CurrentField& field) {
  std::string text;
  for (int column = field.start; column < field.start + field.length; ++column) {
    text.push_back(static_cast<char>(session.screen().At(field.row, column).ch));
  }
  session.screen().ShowCursor(false);
  return text;
}

std::optional<std::string> ReadNextField(Session& session, FieldCursor& cursor) {
  std::optional<CurrentField> field = NextFieldItem(session, cursor);
  // Nullopt means that no field is left; a field left empty comes back as a string of blanks.
  if (!field) return std::nullopt;
  return ReadFieldText(session, *field);  // exactly the field's width
}

}  // namespace torv
