// The columns of the index, one row each: the title over it in the column heading (its length is
// the column's width there and in the page's required width) and the positions it takes in an
// entry line, before the gap that follows every optional column. The name column's widths follow
// NW instead; the relationship label and the reference column close every line.
//
// Heading and entry widths differ for the name (NW + 1 against NW + 2), sex (5 against 4) and
// RID (7 against 6), so each title stands shifted against its column by the differences before
// it: "SEX" centred over the sex character, "RID" over the last three digits.
#pragma once

#include <string_view>

#include "index/column_layout.h"
#include "output/page_fit.h"
#include "settings/index_options.h"

namespace torv {

struct IndexColumnSpec {
  IndexColumn column;
  std::string_view title;
  std::string_view year_only_title;  // with OY, for the dates
  int entry_width;
  int year_only_entry_width;
};

// The row of an optional column (not the name).
const IndexColumnSpec& SpecOf(IndexColumn column);

// "Name" starts at the name column's 10th position of the heading's NW + 1.
inline constexpr int kNameTitleOffset = 9;
inline constexpr int kNameHeadingExtra = 1;  // the heading's name column is NW + 1 wide
inline constexpr int kNameEntryExtra = 2;    // an entry's name column is NW + 2 wide
// The reference column is followed by "REF"'s last three positions, the last one blank.
inline constexpr int kReferenceTail = 3;

// The title of a column as the heading shows it, with OY or without.
std::string_view TitleOf(IndexColumn column, bool year_only);
// The positions a column takes in an entry line of the fitted page, before its gap.
int EntryWidthOf(IndexColumn column, const DecodedOptions& options, const PageFit& fit);

// What the columns the options show need of the page: the heading's widths of the shown columns,
// the label and the reference column, and the optional columns that share the spare width. The
// RID column counts when the INDEX file is sorted by RID first, as it is shown then.
ColumnNeeds NeedsOf(const DecodedOptions& options, bool rid_first, int reference_width);

}  // namespace torv
