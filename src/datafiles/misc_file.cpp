// MISC file, 50-byte records. Record 1, the header: kind "M" at 0, the stamp at 5-10. Record
// m + 1, marriage m: first spouse at 4, second spouse at 22.
#include <array>

#include "datafiles/data_messages.h"
#include "datafiles/database_files.h"
#include "datafiles/open_data_file.h"

namespace torv {
namespace {

constexpr int kMiscRecordLength = 50;
// The header and marriages 1 to 32767.
constexpr int64_t kAddressableRecords = kLargestRecordNumber + 1;
// The spouses, the only bytes of a marriage record that ReadMarriageRecord uses.
constexpr std::array<ByteRange, 2> kMarriageBytes = {{{4, 2}, {22, 2}}};

}  // namespace

Status CheckMiscFile(DatabaseFiles& files) {
  std::unique_ptr<RecordFile> file;
  uint8_t header[kMiscRecordLength];
  Status opened =
      OpenWithHeader(files, slot::kMiscFile, kMiscRecordLength, kAddressableRecords,
                     DataMessage::kMiscUnableToOpen, DataMessage::kMiscInvalid, &file, header);
  if (!opened.ok()) return opened;
  if (header[0] != 'M') return files.Fail(DataMessage::kMiscInvalid);
  if (StampAt(header, 5) != files.stamp) return files.Fail(DataMessage::kMiscUnmatched);
  file->KeepOnly(kMarriageBytes);
  files.misc = std::move(file);
  return Status::Ok();
}

Status ReadMarriageRecord(DatabaseFiles& files, int marriage, MiscMarriageRecord* record) {
  if (!files.misc) return files.Fail(DataMessage::kMiscUnableToOpen);
  if (marriage < 1) return files.Fail(DataMessage::kMiscInvalid);
  uint8_t bytes[kMiscRecordLength];
  Status status = files.misc->Read(marriage + 1, bytes);
  if (!status.ok()) {
    return files.FailOn(status, DataMessage::kMiscUnableToOpen, DataMessage::kMiscInvalid);
  }
  record->first_spouse = I16At(bytes, 4);
  record->second_spouse = I16At(bytes, 22);
  return Status::Ok();
}

}  // namespace torv
