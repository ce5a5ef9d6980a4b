// The printer setup table: a file of 80-byte records that this program only reads. Setup n (1-9)
// is record n + 2; records 1 and 2 belong to other programs of the suite.
//
// Record layout, byte positions from 1:
//   1-5 "PRINT" when the setup is set up    7 a code for PrinterParams[0] character 2
//   8 forms width                           9 forms length
//   12-21 control text 1 (10 bytes)         23-28, 30-35, 37-42 control texts 2-4 (6 bytes)
//   44-49 control text 5 (6 bytes)          other bytes are not read
// Control texts 1-4 end before their first byte 255; control text 5 is taken whole.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/status.h"

namespace torv {

inline constexpr int kPrinterSetupRecordSize = 80;

struct PrinterSetup {
  uint8_t code = 0;
  uint8_t width = 0;
  uint8_t length = 0;
  std::array<std::string, 5> control_texts;  // for PrinterParams[1] to PrinterParams[5]
};

// The setup stored in one whole record; nullopt when the record does not begin with "PRINT" or
// is not a whole record.
std::optional<PrinterSetup> DecodePrinterSetup(std::string_view record);

// Reads the record of setup n from the table file at path. A missing file and a failing read are
// errors; a record that lies wholly or partly past the end of the file comes back short (the
// bytes that are there), and DecodePrinterSetup takes it for a setup that is not set up.
Status ReadPrinterSetupRecord(FileSystem& files, const std::string& path, int n,
                              std::string* record);

}  // namespace torv
