/*
 * Keeps one table row for each column of the index and answers from it which columns show, how
 * their headings read, how wide they are and which function writes their cell. NeedsOf adds up the
 * width a line requires, and PlaceEntryColumns turns a layout and the fitted name width into start
 * positions for the cells. Headings and entries have separate widths, so a change to a row must
 * consider both.
 */
#include "index/index_columns.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "index/date_text.h"
#include "index/decimal_digits.h"
#include "index/name_text.h"
#include "index/relationship_label.h"
#include "platform/enum_indexed_table.h"

namespace torv {
namespace {

using D = DecodedOptions;

constexpr int kNameHeadingExtra = 1;  // the heading's name column is NW + 1 wide
constexpr int kNameEntryExtra = 2;    // an entry's name column is NW + 2 wide
constexpr size_t kRidDigits = 5;
// Offset 7, which leaves the last four characters. WriteDate prints no year above 9998, so they
// hold the whole year.
constexpr size_t kYearOnly = kDateWidth - 4;  // where the year starts in a whole date

void PlaceName(const EntryCell& cell) {
  // The clamp turns a negative width into an empty name and stops a wide one at kNameAreaWidth.
  cell.area.Put(cell.start, cell.name.substr(0, std::clamp(cell.name_width, 0, kNameAreaWidth)));
}

// The date (or its year alone) and its mark in the column's last position. A whole date that the
// cell holds is written straight into it.
void PlaceDate(const EntryCell& cell, int16_t year, int16_t month_day, DateMarkBits bits) {
  bool whole = !cell.options.OY;
  std::optional<std::span<char, kDateWidth>> in_place;
  if (whole) in_place = cell.area.Window<kDateWidth>(cell.start);
  if (in_place) {
    WriteDate(year, month_day, *in_place);
  } else {
    std::array<char, kDateWidth> date;
    WriteDate(year, month_day, date);
    std::string_view shown(date.data(), date.size());
    cell.area.Put(cell.start, whole ? shown : shown.substr(kYearOnly));
  }
  // The mark comes right after the text: a width of 13 puts it at offset 11, after the 11
  // characters of a whole date, and a width of 6 at offset 4, after the year.
  cell.area.PutChar(cell.start + cell.width - 2, DateMark(cell.person.date_marks, bits));
}
void PlaceBirthDate(const EntryCell& cell) {
  PlaceDate(cell, cell.person.birth_year, cell.person.birth_month_day, kBirthMark);
}
void PlaceDeathDate(const EntryCell& cell) {
  PlaceDate(cell, cell.person.death_year, cell.person.death_month_day, kDeathMark);
}

void PlaceSex(const EntryCell& cell) {
  cell.area.PutChar(cell.start + 1, static_cast<char>(cell.person.sex));
}

// The RID right-aligned in the five positions before the column's blank; a positive number has
// at most five digits. A number of six characters (-10000 and below) takes the blank too rather
// than losing its sign.
void PlaceRid(const EntryCell& cell) {
  std::array<char, kMostDigits + 1> text;  // the digits and a sign
  // The digits get the last ten characters, so the first stays free for a sign even before the
  // longest number.
  char* first = DigitsAtEnd(std::span(text).last<kMostDigits>(), Magnitude(cell.person.RID));
  if (cell.person.RID < 0) *--first = '-';
  size_t length = static_cast<size_t>(text.data() + text.size() - first);
  // RID 42 gives 3 blanks, -12345 gives none. Taking the larger value before subtracting keeps the
  // unsigned difference from wrapping below zero.
  int blanks = static_cast<int>(std::max(kRidDigits, length) - length);
  cell.area.Put(cell.start + blanks, std::string_view(first, length));
}

// A sort code of 0 fills the second place of a column that has just one code.
constexpr std::array<IndexColumnRow, kIndexColumnCount> kColumns = {{
    {.column = IndexColumn::kName,
     .sort_codes = {1, 2},
     .shown_by = nullptr,
     .shown_by_first_key = false,
     .is_name_column = true,
     .title = "",
     .year_only_title = "",
     .entry_width = kNameEntryExtra,
     .year_only_entry_width = kNameEntryExtra,
     .place = PlaceName},
    {.column = IndexColumn::kBirthDate,
     .sort_codes = {3, 4},
     .shown_by = &D::BD,
     .shown_by_first_key = false,
     .is_name_column = false,
     .title = "    BORN     ",
     .year_only_title = " BORN ",
     .entry_width = 13,
     .year_only_entry_width = 6,
     .place = PlaceBirthDate},
    {.column = IndexColumn::kDeathDate,
     .sort_codes = {5, 0},
     .shown_by = &D::DD,
     .shown_by_first_key = false,
     .is_name_column = false,
     .title = "    DIED     ",
     .year_only_title = " DIED ",
     .entry_width = 13,
     .year_only_entry_width = 6,
     .place = PlaceDeathDate},
    {.column = IndexColumn::kSex,
     .sort_codes = {7, 0},
     .shown_by = &D::SX,
     .shown_by_first_key = false,
     .is_name_column = false,
     .title = " SEX ",
     .year_only_title = " SEX ",
     .entry_width = 4,
     .year_only_entry_width = 4,
     .place = PlaceSex},
    {.column = IndexColumn::kRID,
     .sort_codes = {8, 0},
     .shown_by = &D::ID,
     .shown_by_first_key = true,
     .is_name_column = false,
     .title = "  RID  ",
     .year_only_title = "  RID  ",
     .entry_width = 6,
     .year_only_entry_width = 6,
     .place = PlaceRid},
}};

// RowOf uses the enum's value as the row number, so a row out of place would answer for another
// column.
static_assert(RowsInKeyOrder(kColumns, &IndexColumnRow::column),
              "the column rows stand in the order of IndexColumn");

int HeadingWidthOf(const IndexColumnRow& row, const DecodedOptions& o, int name_width) {
  if (row.is_name_column) return name_width + kNameHeadingExtra;
  return static_cast<int>((o.OY ? row.year_only_title : row.title).size());
}

}  // namespace

std::span<const IndexColumnRow, kIndexColumnCount> IndexColumns() { return kColumns; }

const IndexColumnRow& RowOf(IndexColumn column) { return kColumns.at(static_cast<size_t>(column)); }

const IndexColumnRow* ColumnOfSortCode(int code) {
  // Code 0 would otherwise match the filler in the death date's row, the first row that has one.
  if (code <= 0) return nullptr;
  for (const IndexColumnRow& row : kColumns) {
    if (std::find(row.sort_codes.begin(), row.sort_codes.end(), code) != row.sort_codes.end()) {
      return &row;
    }
  }
  return nullptr;
}

bool ShownColumn(const IndexColumnRow& row, const DecodedOptions& options, bool first_key) {
  // The null test must come first, since reading an option through a null member pointer is
  // undefined. The RID also shows with ID off when it is the first key.
  return row.shown_by == nullptr || options.*row.shown_by || (row.shown_by_first_key && first_key);
}

std::string HeadingTitleOf(const IndexColumnRow& row, const DecodedOptions& o, int name_width) {
  if (!row.is_name_column) return std::string(o.OY ? row.year_only_title : row.title);
  std::string title(static_cast<size_t>(std::max(name_width, 0) + kNameHeadingExtra), ' ');
  if (title.size() > kNameTitleOffset) {
    std::string_view name = "Name";
    // Replaces blanks one for one, so the title keeps its width; with only two positions after the
    // offset it shows "Na".
    title.replace(kNameTitleOffset, std::min(name.size(), title.size() - kNameTitleOffset),
                  name.substr(0, title.size() - kNameTitleOffset));
  }
  return title;
}

int EntryWidthOf(const IndexColumnRow& row, const DecodedOptions& o, int name_width) {
  if (row.is_name_column) return name_width + row.entry_width;
  return o.OY ? row.year_only_entry_width : row.entry_width;
}

EntryColumns PlaceEntryColumns(const ColumnLayout& layout, const DecodedOptions& o,
                               const PageFit& fit) {
  EntryColumns columns;
  int used = 0;  // positions taken by the columns before, with their gaps
  for (IndexColumn column : layout.order) {
    const IndexColumnRow& row = RowOf(column);
    int width = EntryWidthOf(row, o, fit.name_width);
    // Starts count from 1. With a name width of 30 the name takes positions 1 to 32; if no gap
    // follows it, a whole birth date starts at 33, and its width of 13 with a gap of 2 puts the
    // next column at 48.
    columns.placed.at(columns.count++) = {&row, used + 1, width};
    used += width + (IsOptionalColumn(row) ? fit.gap : 0);
  }
  return columns;
}

ColumnNeeds NeedsOf(const DecodedOptions& o, bool rid_first, int reference_width) {
  ColumnNeeds needs;
  needs.required_width = reference_width + kReferenceTail;
  for (const IndexColumnRow& row : kColumns) {
    if (!ShownColumn(row, o, rid_first)) continue;
    // Heading widths are summed here, not entry widths: an NW of 30 and whole birth dates add 31
    // and 13. Gaps are not included; optional_columns counts the columns that take one.
    needs.required_width += HeadingWidthOf(row, o, o.NW);
    if (IsOptionalColumn(row)) ++needs.optional_columns;
  }
  // The relationship label has no row in the table, so its width and its count are added
  // separately.
  if (o.RL) {
    needs.required_width += kLabelWidth;
    ++needs.optional_columns;
  }
  return needs;
}

}  // namespace torv
