// PrinterParams[0] is a packed text of character codes: 1 the printer setup number, 2 a code from
// the setup table, 3 the forms width, 4 the forms length. psetup, fwidth and flength are the
// working copies of characters 1, 3 and 4.
#pragma once

#include "session/session.h"
#include "settings/printer_setup_table.h"

namespace torv {

namespace printer_code {
inline constexpr int kSetup = 1;
inline constexpr int kTableCode = 2;
inline constexpr int kWidth = 3;
inline constexpr int kLength = 4;
}  // namespace printer_code

// The code of character `position` (1-4) of PrinterParams[0]; 0 where the text has none.
int PrinterCode(const SuiteState& suite, int position);
// Sets character `position` to the character with code value mod 256. A block read from the state
// file always holds four characters; a shorter text is first padded with code 0.
void SetPrinterCode(SuiteState& suite, int position, int64_t value);
// The working copies of characters 1, 3 and 4.
struct PrinterWorkingValues {
  int16_t psetup = 0;
  int16_t fwidth = 0;
  int16_t flength = 0;
};
PrinterWorkingValues PrinterValuesOf(const SuiteState& suite);
// psetup, fwidth and flength of the session from PrinterParams[0].
void RefreshPrinterWorkingValues(Session& session);
// Setup n of the printer setup table as the block's printer parameters: its number, code, width
// and length in PrinterParams[0], its control texts in PrinterParams[1] to [5].
void ApplyPrinterSetup(SuiteState& suite, int n, const PrinterSetup& setup);

}  // namespace torv
