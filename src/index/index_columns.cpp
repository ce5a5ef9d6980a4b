#include "index/index_columns.h"

#include <array>

#include "index/relationship_label.h"

namespace torv {
namespace {

constexpr std::array<IndexColumnSpec, 4> kOptionalColumns = {{
    {IndexColumn::kBirthDate, "    BORN     ", " BORN ", 13, 6},
    {IndexColumn::kDeathDate, "    DIED     ", " DIED ", 13, 6},
    {IndexColumn::kSex, " SEX ", " SEX ", 4, 4},
    {IndexColumn::kRID, "  RID  ", "  RID  ", 6, 6},
}};

int TitleWidth(IndexColumn column, bool year_only) {
  return static_cast<int>(TitleOf(column, year_only).size());
}

}  // namespace

const IndexColumnSpec& SpecOf(IndexColumn column) {
  for (const IndexColumnSpec& spec : kOptionalColumns) {
    if (spec.column == column) return spec;
  }
  return kOptionalColumns[0];  // the name has no row; its callers ask for it by NW
}

std::string_view TitleOf(IndexColumn column, bool year_only) {
  const IndexColumnSpec& spec = SpecOf(column);
  return year_only ? spec.year_only_title : spec.title;
}

int EntryWidthOf(IndexColumn column, const DecodedOptions& o, const PageFit& fit) {
  if (column == IndexColumn::kName) return fit.name_width + kNameEntryExtra;
  const IndexColumnSpec& spec = SpecOf(column);
  return o.OY ? spec.year_only_entry_width : spec.entry_width;
}

ColumnNeeds NeedsOf(const DecodedOptions& o, bool rid_first, int reference_width) {
  const std::pair<IndexColumn, bool> optional[] = {{IndexColumn::kRID, o.ID || rid_first},
                                                   {IndexColumn::kSex, o.SX},
                                                   {IndexColumn::kBirthDate, o.BD},
                                                   {IndexColumn::kDeathDate, o.DD}};
  ColumnNeeds needs;
  needs.required_width = o.NW + kNameHeadingExtra + reference_width + kReferenceTail;
  for (auto [column, shown] : optional) {
    if (!shown) continue;
    needs.required_width += TitleWidth(column, o.OY);
    ++needs.optional_columns;
  }
  if (o.RL) {
    needs.required_width += kLabelWidth;
    ++needs.optional_columns;
  }
  return needs;
}

}  // namespace torv
