// The column heading that stands above the entries on every page: the column titles in the
// columns' order, "RELATION" over the labels and "REF" over the references.
#pragma once

#include <string>

#include "index/index_run.h"

namespace torv {

// Places the columns (run.columns), builds HeadingLine and RelationColumn, sets ID for the run
// when the INDEX file is sorted by RID first, and begins the first page.
void ComposeHeading(IndexRun& run);

// The heading line alone, with *relation_column set (0 without labels); used by ComposeHeading.
std::string HeadingText(const ColumnLayout& columns, const DecodedOptions& options, int gap,
                        int ref_column_width, int* relation_column);

}  // namespace torv
