/*
 * Builds the column order from the sort keys and then the column table, with a flag per column so
 * that none enters twice.
 */
#include "index/column_layout.h"

#include <algorithm>
#include <array>

#include "index/index_columns.h"

namespace torv {

ColumnLayout PlaceColumns(const SortKeys& sort_keys, const DecodedOptions& options) {
  ColumnLayout layout;
  std::array<bool, kIndexColumnCount> placed{};
  auto place = [&](const IndexColumnRow& row, bool first_key) {
    bool& done = placed[static_cast<size_t>(row.column)];
    if (done || !ShownColumn(row, options, first_key)) return;
    done = true;
    layout.order.push_back(row.column);
  };
  // Element 0 of the codes is not read, so the count is held to one less than the array's size.
  int keys = std::clamp(sort_keys.count, 0, static_cast<int>(sort_keys.codes.size()) - 1);
  for (int k = 1; k <= keys; ++k) {
    if (const IndexColumnRow* row = ColumnOfSortCode(sort_keys.codes[k])) place(*row, k == 1);
  }
  for (const IndexColumnRow& row : IndexColumns()) place(row, false);
  return layout;
}

}  // namespace torv
