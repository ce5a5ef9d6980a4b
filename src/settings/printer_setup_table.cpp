/*
 * Fetches one fixed-size record of the printer setup table and decodes it. ReadPrinterSetupRecord
 * gives raw bytes and can report success for a record cut short by the end of the table;
 * DecodePrinterSetup then turns down a short or unmarked record by returning nothing. A caller
 * therefore needs both the status and the decoded result.
 */
#include "settings/printer_setup_table.h"

#include <memory>

namespace torv {
namespace {

constexpr std::string_view kSetUpMark = "PRINT";
constexpr size_t kCodeOffset = 6;
constexpr size_t kWidthOffset = 7;
constexpr size_t kLengthOffset = 8;
constexpr uint8_t kControlTextEnd = 255;

struct ControlTextField {
  size_t offset;
  size_t length;
  bool ends_at_255;
};
// Offsets count from 0; the last field ends at offset 48, so the record size must be at least 49.
constexpr std::array<ControlTextField, 5> kControlTextFields = {{
    {11, 10, true},
    {22, 6, true},
    {29, 6, true},
    {36, 6, true},
    {43, 6, false},
}};

std::string ControlText(std::string_view record, const ControlTextField& field) {
  std::string_view text = record.substr(field.offset, field.length);
  // Without a 255 byte, find gives npos and the whole field is kept; a 255 in first place gives an
  // empty text.
  if (field.ends_at_255) text = text.substr(0, text.find(static_cast<char>(kControlTextEnd)));
  return std::string(text);
}

}  // namespace

std::optional<PrinterSetup> DecodePrinterSetup(std::string_view record) {
  // Checked first because the code below indexes the record without a check of its own.
  if (record.size() < static_cast<size_t>(kPrinterSetupRecordSize)) return std::nullopt;
  if (record.substr(0, kSetUpMark.size()) != kSetUpMark) return std::nullopt;
  PrinterSetup setup;
  setup.code = static_cast<uint8_t>(record[kCodeOffset]);
  setup.width = static_cast<uint8_t>(record[kWidthOffset]);
  setup.length = static_cast<uint8_t>(record[kLengthOffset]);
  for (size_t i = 0; i < kControlTextFields.size(); ++i) {
    setup.control_texts[i] = ControlText(record, kControlTextFields[i]);
  }
  return setup;
}

Status ReadPrinterSetupRecord(FileSystem& files, const std::string& path, int n,
                              std::string* record) {
  if (n < 1) return Status::Invalid("setup number " + std::to_string(n) + " is not in the table");
  // The existence test comes first so that a missing table is reported and never created.
  if (!files.Exists(path)) return Status::NotFound(path + ": no such file");
  std::unique_ptr<RandomAccessFile> file;
  Status status = files.OpenForReading(path, &file);
  if (!status.ok()) return status;
  // Setup 1 starts two record lengths into the file. Widening n first keeps the sum from
  // overflowing int.
  uint64_t offset = (static_cast<uint64_t>(n) + 1) * kPrinterSetupRecordSize;
  record->assign(kPrinterSetupRecordSize, '\0');
  size_t got = 0;
  status = file->Read(offset, record->size(), reinterpret_cast<uint8_t*>(record->data()), &got);
  if (!status.ok()) return status;
  record->resize(got);  // past the end of the table: no whole record, so the setup is not set up
  return Status::Ok();
}

}  // namespace torv
