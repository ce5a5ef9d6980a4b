// The report types of a REFERENCE file, one row each: the name the main screen and the messages
// show, the title of the index, the width of the index's reference column and the form of the
// reference texts. Types are numbered 1 to 10; a stored type 8 becomes 9 or 10 by the header's
// flags before it is looked up here.
#pragma once

#include <string_view>

namespace torv {

enum class ReferenceForm {
  kNumbers,          // one or two numbers: "3-05", " 12", "(sp)3-05"
  kDescendantChart,  // the numbers, the first one taken from the person generation field
  kFamilyGroup,      // a group and the person's role, "3-12 SF"; labels come from a RELATIVE file
  kChartPosition,    // a chart and the place on it, "4-10 #4", from the record's AncestorNumber
};

struct ReportType {
  int code;
  std::string_view name;
  std::string_view index_title;
  int reference_width;  // of the index's reference column
  ReferenceForm reference_form;
};

inline constexpr int kReportTypeCount = 10;

// The row of a report type 1-10; null for any other value.
const ReportType* FindReportType(int code);
// The name of report type 1-10; empty for any other value.
std::string_view ReportTypeName(int code);

}  // namespace torv
