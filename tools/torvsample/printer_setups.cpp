#include "tools/torvsample/printer_setups.h"

#include <vector>

#include "tools/dbwriter/database_writer.h"

namespace torv::sample {
namespace {

// The texts of an ESC/P dot-matrix printer. Control texts 1 and 2 are sent before the first
// page, 3 after each line and 4 as the page eject; text 5 is for other programs of the suite.
constexpr char kReset[] = "\x1B@";
constexpr char kPica[] = "\x1BP";            // 10 characters per inch
constexpr char kLetterQuality[] = "\x1Bx1";  // the near-letter-quality font
constexpr char kCondensed[] = "\x0F";        // about 17 characters per inch
constexpr char kEighthInchLines[] =
    "\x1B"
    "0";  // 8 lines per inch
constexpr char kLineEnd[] = "\r\n";
constexpr char kFormFeed[] = "\f";

}  // namespace

std::string PrinterSetupTableBytes() {
  std::vector<dbwriter::PrinterSetup> setups(9, dbwriter::PrinterSetup{.set_up = false});
  // Setup 1: 80 columns of pica in the letter-quality font on 11-inch forms of 66 lines.
  setups[0] = {.code = 1,
               .width = 80,
               .length = 66,
               .control = {std::string(kReset) + kPica, kLetterQuality, kLineEnd, kFormFeed, ""}};
  // Setup 2: 132 columns of condensed print at 8 lines per inch: wide forms of 88 lines.
  setups[1] = {
      .code = 2,
      .width = 132,
      .length = 88,
      .control = {std::string(kReset) + kCondensed, kEighthInchLines, kLineEnd, kFormFeed, ""}};
  return dbwriter::EncodePrinterSetupTable(setups);
}

}  // namespace torv::sample
