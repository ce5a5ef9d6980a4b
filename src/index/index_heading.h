// The column heading that stands above the entries on every page: the column titles in the
// columns' order, "RELATION" over the labels and "REF" over the references.
#pragma once

#include <string>

#include "index/index_run.h"

namespace torv {

// Places the columns (run.columns), builds the heading line and RelationColumn, and begins the
// first page.
void ComposeHeading(IndexRun& run);

// The heading line alone for the fitted page (its gap and name width), with *relation_column
// set (0 without labels); used by ComposeHeading.
std::string HeadingText(const ColumnLayout& columns, const DecodedOptions& options,
                        const PageFit& fit, int ref_column_width, int* relation_column);

}  // namespace torv
