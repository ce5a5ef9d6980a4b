#include "tools/fitting_options/fitting_options.h"

#include <algorithm>

#include "index/index_columns.h"
#include "session/report_types.h"
#include "settings/index_options.h"
#include "settings/option_file.h"

namespace torv::tools {

int FittingNameWidth(int forms_width, int report_type) {
  OptionState options;
  options.working = DefaultOptionRecord(forms_width);
  ApplyIndexOptions(options);
  const DecodedOptions& o = options.decoded;
  const ReportType* type = FindReportType(report_type);
  int reference_width = type == nullptr ? 0 : type->reference_width;
  // F5 asks about the width the columns need with the name at NW, so the rest of the page
  // between the margins is the name's.
  int others = NeedsOf(o, false, reference_width).required_width - o.NW;
  return std::clamp(o.PW - o.IMG - o.OMG - others, 1, 255);
}

std::string FittingOptionFileBytes(int forms_width, int report_type) {
  OptionRecord record = DefaultOptionRecord(forms_width);
  record[option_position::kNW - 1] =
      static_cast<uint8_t>(FittingNameWidth(forms_width, report_type));
  return OptionFileBytes(record);
}

}  // namespace torv::tools
