// The order of the columns of the heading and of every entry. The columns that the INDEX file's
// sort keys name come first, in key order; the others follow in the order name, birth date,
// death date, sex, RID. Keys with codes 1, 2, 3 give name, birth, death, sex, RID; 3, 1, 2 give
// birth, name, death, sex, RID; 8, 1, 2 give RID, name, birth, death, sex.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "datafiles/database_files.h"
#include "settings/index_options.h"

namespace torv {

enum class IndexColumn { kName, kBirthDate, kDeathDate, kSex, kRID };

// The column a sort key code places: 1, 2 name; 3, 4 birth date; 5 death date; 7 sex; 8 RID;
// none for 0, 6 and above 8.
std::optional<IndexColumn> ColumnOfCode(int code);

struct ColumnLayout {
  // By column code 1 to 9: the key (1 to n) whose code it is, for the codes 1, 2, 3, 7 and 8.
  std::array<int, 10> KeyPosition{};
  std::vector<IndexColumn> order;  // the columns shown, in placing order
  bool rid_by_first_key = false;   // the INDEX file is sorted by RID first: RID is shown
};

// Places the columns in two passes: the sort keys 1 to n, then the codes 1 to 8 that no key
// recorded. A column is placed once, and only when shown: name always, the dates with BD and DD,
// sex with SX, RID with ID or when the first key places it.
ColumnLayout PlaceColumns(const SortKeys& keys, const DecodedOptions& options);

}  // namespace torv
