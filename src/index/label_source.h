// Where the relationship labels of an index come from. Family group references carry roles, not
// relationships, so their labels always come from the RELATIVE file; for the other reports the
// user picks the RELATIVE or the REFERENCE file.
#pragma once

#include "session/report_types.h"
#include "settings/index_options.h"

namespace torv {

// Whether the run asks where the labels come from: they are shown and the report lets the user
// pick.
inline bool AsksForLabelSource(const DecodedOptions& options, const ReportType& type) {
  return options.RL && type.reference_form != ReferenceForm::kFamilyGroup;
}

}  // namespace torv
