/*
 * Builds a new state on each call, copying the constant colour tables in, so tests can alter
 * theirs independently.
 */
#include "tests/support/test_suite_state.h"

#include <cstdint>
#include <iterator>
#include <string>

namespace torv::testing {
namespace {

// Role:                       0  1  2  3  4  5   6   7  8   9  10  11
constexpr int16_t kFg[] = {7, 7, 2, 3, 4, 12, 14, 11, 0, 15, 8, 15};
// Pairs with kFg by index; roles 0 and 1 share foreground 7 and differ only here.
constexpr int16_t kBg[] = {0, 1, 0, 0, 0, 1, 1, 1, 7, 3, 1, 1};

}  // namespace

SuiteState TestSuiteState() {
  SuiteState suite;
  suite.BeepFrequency = 800;
  suite.BeepDuration = 2;
  suite.BoxChars = "\xC9\xCD\xBB\xBA\xBA\xC8\xCD\xBC";
  suite.ColorFg.assign(std::begin(kFg), std::end(kFg));
  suite.ColorBg.assign(std::begin(kBg), std::end(kBg));
  // The explicit length 4 keeps the bytes after the embedded zero: 0x50 is 80, 0x42 is 66.
  suite.PrinterParams = {std::string("\x01\x00\x50\x42", 4), "", "", "", "", ""};
  suite.FileNames.assign(15, std::string(14, ' '));
  suite.FileNames[slot::kPrinterDestination] = "LPT1:";
  suite.ProgramOptions.assign(5, "");
  return suite;
}

}  // namespace torv::testing
