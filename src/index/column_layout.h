// The order of the columns of the heading and of every entry. The columns that the INDEX file's
// sort keys place come first, in key order; the others follow in the order of the column table
// (name, birth date, death date, sex, RID). Keys with codes 1, 2, 3 give name, birth, death, sex,
// RID; 3, 1, 2 give birth, name, death, sex, RID; 8, 1, 2 give RID, name, birth, death, sex.
#pragma once

#include <vector>

#include "datafiles/database_files.h"
#include "settings/index_options.h"

namespace torv {

// The columns of an entry line, in the order of their rows in the column table.
enum class IndexColumn { kName, kBirthDate, kDeathDate, kSex, kRID };

struct ColumnLayout {
  std::vector<IndexColumn> order;  // the columns shown, in placing order
};

// Places the columns in two passes: the columns of the sort keys 1 to n, then every other. A
// column is placed once, and only when shown: name always, the dates with BD and DD, sex with SX,
// RID with ID or when the first key places it.
ColumnLayout PlaceColumns(const SortKeys& keys, const DecodedOptions& options);

}  // namespace torv
