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

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "datafiles/database_files.h"
#include "index/column_layout.h"
#include "output/line_text.h"
#include "output/page_fit.h"
#include "settings/index_options.h"

namespace torv {

// The positions an entry line's columns may take: 1 to `last` of the line. `last` is held inside
// the line when the area is made, so nothing a column writes can pass the line or the columns'
// end.
class ColumnArea {
 public:
  ColumnArea(std::span<char, kLineTextLength> line, int last)
      : line_(line), last_(std::clamp(last, 0, kLineTextLength)) {}

  int last() const { return last_; }
  // Writes text from `position`, leaving out whatever lies before 1 or past `last`.
  void Put(int position, std::string_view text) const {
    int room = last_ - position + 1;
    if (room <= 0 || position < 1) return;
    std::memcpy(&line_[static_cast<size_t>(position - 1)], text.data(),
                std::min<size_t>(text.size(), static_cast<size_t>(room)));
  }
  void PutChar(int position, char c) const {
    if (position >= 1 && position <= last_) line_[static_cast<size_t>(position - 1)] = c;
  }
  // The N positions from `position`, when all of them lie inside the area.
  template <size_t N>
  std::optional<std::span<char, N>> Window(int position) const {
    if (position < 1 || position + static_cast<int>(N) - 1 > last_) return std::nullopt;
    return line_.subspan(static_cast<size_t>(position - 1)).template first<N>();
  }

 private:
  std::span<char, kLineTextLength> line_;
  int last_;
};

// What an entry line shows a column from, and where: the column's `width` positions from
// `start`, in the area of the entry's columns, which are composed together over blanks.
struct EntryCell {
  const ColumnArea& area;
  int start;
  int width;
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

// A shown column where it stands in every entry line of the run: its row, its first position and
// its width.
struct PlacedColumn {
  const IndexColumnRow* row = nullptr;
  int start = 0;
  int width = 0;
};
// The shown columns in placing order, each after the one before and its gap: worked out once for
// the fitted page, the same for every entry.
struct EntryColumns {
  std::array<PlacedColumn, kIndexColumnCount> placed;
  size_t count = 0;
  std::span<const PlacedColumn> shown() const { return std::span(placed).first(count); }
};
EntryColumns PlaceEntryColumns(const ColumnLayout& layout, const DecodedOptions& options,
                               const PageFit& fit);

// What the columns the options show need of the page: the heading's widths of the shown columns,
// the label and the reference column, and the optional columns that share the spare width. The
// RID column counts when the INDEX file is sorted by RID first, as it is shown then.
ColumnNeeds NeedsOf(const DecodedOptions& options, bool rid_first, int reference_width);

}  // namespace torv
