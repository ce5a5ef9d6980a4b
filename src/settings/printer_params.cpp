/*
 * Reads and writes the packed bytes of PrinterParams[0]. PrinterCode and SetPrinterCode do the
 * position and length checks, and the other functions reach those bytes through them.
 * ApplyPrinterSetup changes only the block, so the session's psetup, fwidth and flength stay as
 * they were until RefreshPrinterWorkingValues runs.
 */
#include "settings/printer_params.h"

#include <string>

namespace torv {

int PrinterCode(const SuiteState& suite, int position) {
  if (suite.PrinterParams.empty() || position < 1) return 0;
  const std::string& packed = suite.PrinterParams[0];
  size_t index = static_cast<size_t>(position - 1);
  // The cast to uint8_t keeps codes 128-255 positive where char is signed.
  return index < packed.size() ? static_cast<uint8_t>(packed[index]) : 0;
}

void SetPrinterCode(SuiteState& suite, int position, int64_t value) {
  if (position < 1 || position > printer_code::kLength) return;
  if (suite.PrinterParams.empty()) suite.PrinterParams.emplace_back();
  std::string& packed = suite.PrinterParams[0];
  if (packed.size() < static_cast<size_t>(printer_code::kLength)) {
    packed.resize(printer_code::kLength, '\0');
  }
  // The remainder of a negative value is negative in C++, so 256 is added before the second one:
  // -1 gives 255, and 300 gives 44.
  packed[static_cast<size_t>(position - 1)] = static_cast<char>(((value % 256) + 256) % 256);
}

PrinterWorkingValues PrinterValuesOf(const SuiteState& suite) {
  return {static_cast<int16_t>(PrinterCode(suite, printer_code::kSetup)),
          static_cast<int16_t>(PrinterCode(suite, printer_code::kWidth)),
          static_cast<int16_t>(PrinterCode(suite, printer_code::kLength))};
}

void RefreshPrinterWorkingValues(Session& session) {
  PrinterWorkingValues values = PrinterValuesOf(session.suite);
  session.psetup = values.psetup;
  session.fwidth = values.fwidth;
  session.flength = values.flength;
}

void ApplyPrinterSetup(SuiteState& suite, int n, const PrinterSetup& setup) {
  SetPrinterCode(suite, printer_code::kSetup, n);
  SetPrinterCode(suite, printer_code::kTableCode, setup.code);
  SetPrinterCode(suite, printer_code::kWidth, setup.width);
  SetPrinterCode(suite, printer_code::kLength, setup.length);
  // Only grows the list; entries past the control texts stay.
  if (suite.PrinterParams.size() < setup.control_texts.size() + 1) {
    suite.PrinterParams.resize(setup.control_texts.size() + 1);
  }
  for (size_t i = 0; i < setup.control_texts.size(); ++i) {
    suite.PrinterParams[i + 1] = setup.control_texts[i];
  }
}

}  // namespace torv
