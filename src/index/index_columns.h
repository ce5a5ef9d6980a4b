// The columns of the index, one row each, in the order the columns take when no sort key places
// them: the INDEX sort key codes that place the column, the option that shows it, the title over
// it in the column heading (its length is the column's width there and in the page's required
// width), the positions it takes in an entry line, and how an entry line shows it. The name
// column's widths follow the fitted name width instead; the relationship label and the reference
// column close every line.
//
// Heading and entry widths differ for the name (NW + 1 against NW + 2), sex (5 against 4) and
// RID (7 against 6), so each title stands shifted against its column by the differences before
// it: "SEX" centred over the sex character, "RID" over the last three digits.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "datafiles/database_files.h"
#include "index/column_layout.h"
#include "output/page_fit.h"
#include "settings/index_options.h"

namespace torv {

// What an entry line shows a column from, and where: the column's `width` positions from
// `start`, nothing past `last`. The columns are composed together, over blanks, in `columns`
// (positions 1 to `last`): the entry line itself.
struct EntryCell {
  char* columns;
  int start;
  int width;
  int last;
  const NameRecord& person;
  std::string_view name;  // the composed name text
  const DecodedOptions& options;
  int name_width;  // the fitted NW
};

struct IndexColumnRow {
  IndexColumn column;
  std::array<int, 2> sort_codes;     // the sort key codes that place it; 0 for none
  bool DecodedOptions::*shown_by;    // the option that shows it; null: always shown
  bool shown_by_first_key;           // also shown when the INDEX file's first sort key places it
  bool is_name_column;               // widths NW and the extras below; no optional column
  std::string_view title;            // the heading's title, the name's built from its width
  std::string_view year_only_title;  // with OY, for the dates
  int entry_width;                   // positions in an entry line, before the gap of an
  int year_only_entry_width;         // optional column (all but the name)
  void (*place)(const EntryCell& cell);
};

inline constexpr size_t kIndexColumnCount = 5;

std::span<const IndexColumnRow, kIndexColumnCount> IndexColumns();
const IndexColumnRow& RowOf(IndexColumn column);
// The row a sort key code places; null for a code that places none.
const IndexColumnRow* ColumnOfSortCode(int code);
// Whether the options show the column; `first_key`: the INDEX file's first sort key places it.
bool ShownColumn(const IndexColumnRow& row, const DecodedOptions& options, bool first_key);
// An optional column gets a gap after it and a share of the spare width; the name does not.
inline bool IsOptionalColumn(const IndexColumnRow& row) { return !row.is_name_column; }

// "Name" starts at the name column's 10th position of the heading's NW + 1.
inline constexpr int kNameTitleOffset = 9;
// The reference column is followed by "REF"'s last three positions, the last one blank.
inline constexpr int kReferenceTail = 3;

// The column's title as the heading shows it, with OY or without.
std::string HeadingTitleOf(const IndexColumnRow& row, const DecodedOptions& options,
                           int name_width);
// The positions a column takes in an entry line of the fitted page, before its gap.
int EntryWidthOf(const IndexColumnRow& row, const DecodedOptions& options, int name_width);

// What the columns the options show need of the page: the heading's widths of the shown columns,
// the label and the reference column, and the optional columns that share the spare width. The
// RID column counts when the INDEX file is sorted by RID first, as it is shown then.
ColumnNeeds NeedsOf(const DecodedOptions& options, bool rid_first, int reference_width);

}  // namespace torv
