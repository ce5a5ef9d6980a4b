// The sample printer setup table: setups 1 and 2 set up with different forms sizes, pitches and
// fonts, each ending every line with CR LF and every page with a form feed; setups 3 to 9 not
// set up.
#pragma once

#include <string>

namespace torv::sample {

std::string PrinterSetupTableBytes();

}  // namespace torv::sample
