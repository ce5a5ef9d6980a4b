#include "index/index_columns.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "index/date_text.h"
#include "index/decimal_digits.h"
#include "index/name_text.h"
#include "index/relationship_label.h"

namespace torv {
namespace {

using D = DecodedOptions;

constexpr int kNameHeadingExtra = 1;  // the heading's name column is NW + 1 wide
constexpr int kNameEntryExtra = 2;    // an entry's name column is NW + 2 wide
constexpr size_t kRidDigits = 5;
constexpr size_t kYearOnly = kDateWidth - 4;  // where the year starts in a whole date

// Writes text from `position` (1 or more), leaving out whatever would pass the cell's last
// position.
void Put(const EntryCell& cell, int position, std::string_view text) {
  int room = cell.last - position + 1;
  if (room <= 0 || position < 1) return;
  std::memcpy(cell.columns + (position - 1), text.data(), std::min<size_t>(text.size(), room));
}

// Writes one character at `position` unless it lies past the cell's last position.
void PutChar(const EntryCell& cell, int position, char c) {
  if (position >= 1 && position <= cell.last) cell.columns[position - 1] = c;
}

void PlaceName(const EntryCell& cell) {
  Put(cell, cell.start, cell.name.substr(0, std::clamp(cell.name_width, 0, kNameAreaWidth)));
}

// The date (or its year alone) and its mark in the column's last position. A whole date that the
// cell holds is written straight into it.
void PlaceDate(const EntryCell& cell, int16_t year, int16_t month_day, DateMarkBits bits) {
  bool whole = !cell.options.OY;
  if (whole && cell.start >= 1 && cell.start + kDateWidth - 1 <= cell.last) {
    WriteDate(year, month_day, cell.columns + (cell.start - 1));
  } else {
    char date[kDateWidth];
    WriteDate(year, month_day, date);
    std::string_view shown(date, kDateWidth);
    Put(cell, cell.start, whole ? shown : shown.substr(kYearOnly));
  }
  PutChar(cell, cell.start + cell.width - 2, DateMark(cell.person.date_marks, bits));
}
void PlaceBirthDate(const EntryCell& cell) {
  PlaceDate(cell, cell.person.birth_year, cell.person.birth_month_day, kBirthMark);
}
void PlaceDeathDate(const EntryCell& cell) {
  PlaceDate(cell, cell.person.death_year, cell.person.death_month_day, kDeathMark);
}

void PlaceSex(const EntryCell& cell) {
  PutChar(cell, cell.start + 1, static_cast<char>(cell.person.sex));
}

// The RID right-aligned in the five positions before the column's blank; a positive number has
// at most five digits. A number of six characters (-10000 and below) takes the blank too rather
// than losing its sign.
void PlaceRid(const EntryCell& cell) {
  char text[12];
  char* end = std::end(text);
  char* first = DigitsBefore(end, Magnitude(cell.person.RID));
  if (cell.person.RID < 0) *--first = '-';
  size_t length = static_cast<size_t>(end - first);
  int blanks = static_cast<int>(std::max(kRidDigits, length) - length);
  Put(cell, cell.start + blanks, std::string_view(first, length));
}

constexpr std::array<IndexColumnRow, kIndexColumnCount> kColumns = {{
    // column, sort codes, shown by, shown by the first key, is the name column, title,
    // year-only title, entry width, year-only entry width, place
    {IndexColumn::kName,
     {1, 2},
     nullptr,
     false,
     true,
     "",
     "",
     kNameEntryExtra,
     kNameEntryExtra,
     PlaceName},
    {IndexColumn::kBirthDate,
     {3, 4},
     &D::BD,
     false,
     false,
     "    BORN     ",
     " BORN ",
     13,
     6,
     PlaceBirthDate},
    {IndexColumn::kDeathDate,
     {5, 0},
     &D::DD,
     false,
     false,
     "    DIED     ",
     " DIED ",
     13,
     6,
     PlaceDeathDate},
    {IndexColumn::kSex, {7, 0}, &D::SX, false, false, " SEX ", " SEX ", 4, 4, PlaceSex},
    {IndexColumn::kRID, {8, 0}, &D::ID, true, false, "  RID  ", "  RID  ", 6, 6, PlaceRid},
}};

constexpr bool IndexedByColumn() {
  for (size_t i = 0; i < kColumns.size(); ++i) {
    if (static_cast<size_t>(kColumns[i].column) != i) return false;
  }
  return true;
}
static_assert(IndexedByColumn(), "the column rows stand in the order of IndexColumn");

int HeadingWidthOf(const IndexColumnRow& row, const DecodedOptions& o, int name_width) {
  if (row.is_name_column) return name_width + kNameHeadingExtra;
  return static_cast<int>((o.OY ? row.year_only_title : row.title).size());
}

}  // namespace

std::span<const IndexColumnRow, kIndexColumnCount> IndexColumns() { return kColumns; }

const IndexColumnRow& RowOf(IndexColumn column) { return kColumns.at(static_cast<size_t>(column)); }

const IndexColumnRow* ColumnOfSortCode(int code) {
  if (code <= 0) return nullptr;
  for (const IndexColumnRow& row : kColumns) {
    if (std::find(row.sort_codes.begin(), row.sort_codes.end(), code) != row.sort_codes.end()) {
      return &row;
    }
  }
  return nullptr;
}

bool ShownColumn(const IndexColumnRow& row, const DecodedOptions& options, bool first_key) {
  return row.shown_by == nullptr || options.*row.shown_by || (row.shown_by_first_key && first_key);
}

std::string HeadingTitleOf(const IndexColumnRow& row, const DecodedOptions& o, int name_width) {
  if (!row.is_name_column) return std::string(o.OY ? row.year_only_title : row.title);
  std::string title(static_cast<size_t>(std::max(name_width, 0) + kNameHeadingExtra), ' ');
  if (title.size() > kNameTitleOffset) {
    std::string_view name = "Name";
    title.replace(kNameTitleOffset, std::min(name.size(), title.size() - kNameTitleOffset),
                  name.substr(0, title.size() - kNameTitleOffset));
  }
  return title;
}

int EntryWidthOf(const IndexColumnRow& row, const DecodedOptions& o, int name_width) {
  if (row.is_name_column) return name_width + row.entry_width;
  return o.OY ? row.year_only_entry_width : row.entry_width;
}

ColumnNeeds NeedsOf(const DecodedOptions& o, bool rid_first, int reference_width) {
  ColumnNeeds needs;
  needs.required_width = reference_width + kReferenceTail;
  for (const IndexColumnRow& row : kColumns) {
    if (!ShownColumn(row, o, rid_first)) continue;
    needs.required_width += HeadingWidthOf(row, o, o.NW);
    if (IsOptionalColumn(row)) ++needs.optional_columns;
  }
  if (o.RL) {
    needs.required_width += kLabelWidth;
    ++needs.optional_columns;
  }
  return needs;
}

}  // namespace torv
