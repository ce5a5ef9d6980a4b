// MISC file, 50-byte records: record 1 the header, record m + 1 marriage m. The fields are the
// tables below; docs/formats.md describes the file.
#include <algorithm>

#include "datafiles/data_messages.h"
#include "datafiles/database_files.h"
#include "datafiles/open_data_file.h"
#include "datafiles/record_fields.h"

namespace torv {
namespace {

constexpr int kMiscRecordLength = 50;
// The header and marriages 1 to 32767.
constexpr int64_t kAddressableRecords = kLargestRecordNumber + 1;

struct MiscHeader {
  uint8_t kind = 0;  // "M"
  DatabaseStamp stamp{};
};

constexpr RecordField<MiscHeader> kHeaderFields[] = {
    Field<&MiscHeader::kind>(0),
    Field<&MiscHeader::stamp>(5),
};

constexpr RecordField<MiscMarriageRecord> kMarriageFields[] = {
    Field<&MiscMarriageRecord::first_spouse>(4),
    Field<&MiscMarriageRecord::second_spouse>(22),
};
static_assert(FieldsFit(kHeaderFields, kMiscRecordLength));
// The file keeps only the bytes of kMarriageFields, so a marriage is decoded from those in place.
constexpr auto kKeptMarriage = KeepFields<kMiscRecordLength>(kMarriageFields);
constexpr auto kKeptMarriageFields = kKeptMarriage.packed;

}  // namespace

Status CheckMiscFile(DatabaseFiles& files) {
  std::unique_ptr<RecordFile> file;
  uint8_t bytes[kMiscRecordLength];
  Status opened =
      OpenWithHeader(files, slot::kMiscFile, kMiscRecordLength, kAddressableRecords,
                     DataMessage::kMiscUnableToOpen, DataMessage::kMiscInvalid, &file, bytes);
  if (!opened.ok()) return opened;
  MiscHeader header = DecodeFields<MiscHeader>(kHeaderFields, bytes);
  if (header.kind != 'M') return files.Fail(DataMessage::kMiscInvalid);
  if (header.stamp != files.stamp) return files.Fail(DataMessage::kMiscUnmatched);
  if (!file->KeepOnly(kKeptMarriage.ranges()).ok()) return files.Fail(DataMessage::kMiscInvalid);
  files.misc = std::move(file);
  return Status::Ok();
}

Status ReadMarriageRecord(DatabaseFiles& files, int marriage, MiscMarriageRecord* record) {
  if (!files.misc) return files.Fail(DataMessage::kMiscUnableToOpen);
  if (marriage < 1) return files.Fail(DataMessage::kMiscInvalid);
  const uint8_t* kept = nullptr;
  Status status = files.misc->View(marriage + 1, &kept);
  if (!status.ok()) {
    return files.FailOn(status, DataMessage::kMiscUnableToOpen, DataMessage::kMiscInvalid);
  }
  *record = DecodeRecord<kKeptMarriageFields>(kept);
  return Status::Ok();
}

int MarriageRecordCount(const DatabaseFiles& files) {
  if (!files.misc) return 0;
  int64_t records = std::min(files.misc->RecordCount(), kAddressableRecords);
  return static_cast<int>(std::max<int64_t>(records - 1, 0));
}

}  // namespace torv
