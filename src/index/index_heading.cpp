#include "index/index_heading.h"

#include <algorithm>
#include <string_view>

#include "index/index_columns.h"
#include "index/relationship_label.h"

namespace torv {
namespace {

std::string NameTitle(int name_width) {
  std::string title(static_cast<size_t>(std::max(name_width, 0) + kNameHeadingExtra), ' ');
  if (title.size() > kNameTitleOffset) {
    std::string_view name = "Name";
    title.replace(kNameTitleOffset, std::min(name.size(), title.size() - kNameTitleOffset),
                  name.substr(0, title.size() - kNameTitleOffset));
  }
  return title;
}

void WriteAt(std::string& line, int position, std::string_view text) {
  if (position < 1 || position > static_cast<int>(line.size())) return;
  size_t count = std::min(text.size(), line.size() - (position - 1));
  line.replace(position - 1, count, text.substr(0, count));
}

}  // namespace

std::string HeadingText(const ColumnLayout& columns, const DecodedOptions& options, int gap,
                        int ref_column_width, int* relation_column) {
  std::string line;
  for (IndexColumn column : columns.order) {
    if (column == IndexColumn::kName) {
      line += NameTitle(options.NW);
      continue;
    }
    line += TitleOf(column, options.OY);
    line.append(static_cast<size_t>(std::max(gap, 0)), ' ');
  }
  int w = static_cast<int>(line.size());
  line.append(static_cast<size_t>(ref_column_width + kReferenceTail), ' ');
  *relation_column = 0;
  if (options.RL) {
    line.append(static_cast<size_t>(std::max(gap, 0) + kLabelWidth), ' ');
    *relation_column = w + 2;
    WriteAt(line, *relation_column, "RELATION");
  }
  WriteAt(line, static_cast<int>(line.size()) - kReferenceTail, "REF");
  return line;
}

void ComposeHeading(IndexRun& run) {
  run.columns = PlaceColumns(run.files.keys, run.job.options);
  if (run.columns.rid_by_first_key) run.job.options.ID = true;
  run.job.page.HeadingLine =
      HeadingText(run.columns, run.job.options, run.job.page.ColumnGap,
                  static_cast<int>(run.ReferenceColumn.size()), &run.RelationColumn);
  run.job.BeginIndexPages();
}

}  // namespace torv
