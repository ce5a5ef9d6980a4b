// The sample printer setup table: setups 1 and 2 set up with different forms sizes and control
// texts, setups 3 to 9 not set up.
#pragma once

#include <string>

namespace torv::sample {

std::string PrinterSetupTableBytes();

}  // namespace torv::sample
