#include "tools/torvsample/printer_setups.h"

#include <vector>

#include "tools/dbwriter/database_writer.h"

namespace torv::sample {

std::string PrinterSetupTableBytes() {
  std::vector<dbwriter::PrinterSetup> setups(9, dbwriter::PrinterSetup{.set_up = false});
  // Setup 1: a plain 80-column printer, 66 lines; reset, then 10 characters per inch.
  setups[0] = {.code = 1,
               .width = 80,
               .length = 66,
               .control = {"\x1B@", "\x1BP",
                           "\x1B"
                           "E",
                           "\x1B"
                           "F",
                           "\x0C\x0C\x0C\x0C\x0C\x0C"}};
  // Setup 2: condensed print on wide forms, 132 columns, 88 lines.
  setups[1] = {.code = 2,
               .width = 132,
               .length = 88,
               .control = {"\x1B@\x0F", "\x1BM", "\x1B-1", "\x1B-0", "\x12\x12\x12\x12\x12\x12"}};
  return dbwriter::EncodePrinterSetupTable(setups);
}

}  // namespace torv::sample
