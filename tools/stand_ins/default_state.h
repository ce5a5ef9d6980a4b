// The suite's default settings block and default printer setup table, as the initialisation
// stand-in writes them for a fresh installation. Tests start from the same block.
#pragma once

#include <string>

#include "session/suite_state.h"

namespace torv {

// Light grey on blue with white headings, black-on-grey text fields and black-on-cyan numeric
// fields; the double-line box characters; setup 1 of the default printer setup table (80 columns
// by 66 lines, its control texts); the sample database's file names (every slot 14 characters,
// blank padded, the printer destination "SCRN:").
SuiteState DefaultSuiteState();

// The printer setup table "TORVPRN.TBL": 80-byte records, setup n in record n + 2. Setup 1 is
// set up (80 × 66, CR LF after each line, form feed as page eject); setups 2-9 are not.
std::string DefaultPrinterSetupTable();

inline constexpr int kPrinterSetupRecordLength = 80;

}  // namespace torv
