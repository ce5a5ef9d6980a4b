/*
 * Places the run's columns for the fitted page and builds the heading from them, leaving the
 * column places and RelationColumn in the run, where the entry lines read them.
 */
#include "index/index_heading.h"

#include <algorithm>
#include <string_view>

#include "index/index_columns.h"
#include "index/relationship_label.h"

namespace torv {
namespace {

// Positions count from 1; text that would pass the end is cut, so the line keeps its length.
void WriteAt(std::string& line, int position, std::string_view text) {
  if (position < 1 || position > static_cast<int>(line.size())) return;
  size_t count = std::min(text.size(), line.size() - (position - 1));
  line.replace(position - 1, count, text.substr(0, count));
}

}  // namespace

std::string HeadingText(const ColumnLayout& columns, const DecodedOptions& options,
                        const PageFit& fit, int ref_column_width, int* relation_column) {
  int gap = fit.gap;
  std::string line;
  for (IndexColumn column : columns.order) {
    const IndexColumnRow& row = RowOf(column);
    line += HeadingTitleOf(row, options, fit.name_width);
    if (IsOptionalColumn(row)) line.append(static_cast<size_t>(std::max(gap, 0)), ' ');
  }
  int w = static_cast<int>(line.size());
  line.append(static_cast<size_t>(ref_column_width + kReferenceTail), ' ');
  *relation_column = 0;
  if (options.RL) {
    line.append(static_cast<size_t>(std::max(gap, 0) + kLabelWidth), ' ');
    *relation_column = w + 2;
    WriteAt(line, *relation_column, "RELATION");
  }
  // On a line of 80 positions, "REF" takes 77 to 79 and 80 stays blank.
  WriteAt(line, static_cast<int>(line.size()) - kReferenceTail, "REF");
  return line;
}

void ComposeHeading(IndexRun& run) {
  run.columns = PlaceColumns(run.files.keys, run.options);
  // Reads run.columns, so it has to follow PlaceColumns.
  run.entry_columns = PlaceEntryColumns(run.columns, run.options, run.fit());
  std::string heading =
      HeadingText(run.columns, run.options, run.fit(), run.ReferenceWidth, &run.RelationColumn);
  run.line.Blank();
  run.job.BeginIndexPages(run.type.index_title, heading);
}

}  // namespace torv
