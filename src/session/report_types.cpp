/*
 * Keeps the report types in a constant table and finds a row by its code; ReportTypeName takes its
 * text from the same lookup. The table lasts for the whole run, so the pointers and views returned
 * stay valid.
 */
#include "session/report_types.h"

#include <array>

namespace torv {
namespace {

using enum ReferenceForm;

// The order of the rows matters: a lookup goes by position and does not compare the code field, so
// code n must stay at element n - 1.
constexpr std::array<ReportType, kReportTypeCount> kReportTypes = {{
    {1, "Ancestor Report", "Ancestor Report Index", 11, kNumbers},
    {2, "Descendant Report", "Descendant Report Index", 11, kNumbers},
    {3, "Relative Report", "Relative Report Index", 11, kNumbers},
    {4, "Ancestor CHARTs", "Ancestor Chart Index", 23, kChartPosition},
    {5, "Family Group Reports", "Family Group Reports Index", 10, kFamilyGroup},
    {6, "Ancestor MAP", "Ancestor MAP Index", 5, kNumbers},
    {7, "Descendant CHART", "Descendant CHART Index", 11, kDescendantChart},
    {8, "Descendant CHART", "Descendant CHART Index", 11, kNumbers},
    {9, "Ancestor CHART", "Ancestor CHART Index", 11, kNumbers},
    {10, "Family Path CHART", "Family Path CHART Index", 11, kNumbers},
}};

}  // namespace

const ReportType* FindReportType(int code) {
  if (code < 1 || code > kReportTypeCount) return nullptr;
  return &kReportTypes[static_cast<size_t>(code - 1)];
}

std::string_view ReportTypeName(int code) {
  const ReportType* type = FindReportType(code);
  return type != nullptr ? type->name : std::string_view();
}

}  // namespace torv
