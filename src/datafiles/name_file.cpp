// NAME file, 100-byte records. Record 1, the header: kind "N" at 0, person count at 3, the stamp
// at 5-10. Record p + 1, person p: RID at 1, marriage number at 15, date marks at 33, flags at 34,
// sex at 37, birth year and month-day at 38 and 40, death year and month-day at 44 and 46,
// surname at 50 (20 bytes), given names at 70 (30 bytes).
#include <array>
#include <cstring>

#include "datafiles/data_messages.h"
#include "datafiles/database_files.h"
#include "datafiles/open_data_file.h"

namespace torv {
namespace {

constexpr int kNameRecordLength = 100;
// The header and persons 1 to 32767.
constexpr int64_t kAddressableRecords = kLargestRecordNumber + 1;
// The bytes of a person's record that ReadNameRecord uses: RID; marriage; date marks and flags;
// sex and the dates; surname and given names.
constexpr std::array<ByteRange, 5> kPersonBytes = {{{1, 2}, {15, 2}, {33, 2}, {37, 11}, {50, 50}}};

}  // namespace

Status CheckNameFile(DatabaseFiles& files) {
  std::unique_ptr<RecordFile> file;
  uint8_t header[kNameRecordLength];
  Status opened =
      OpenWithHeader(files, slot::kNameFile, kNameRecordLength, kAddressableRecords,
                     DataMessage::kNameUnableToOpen, DataMessage::kNameInvalid, &file, header);
  if (!opened.ok()) return opened;
  // A negative count leaves no table to build: the header cannot be a database's.
  int16_t person_count = I16At(header, 3);
  if (header[0] != 'N' || person_count < 0) return files.Fail(DataMessage::kNameInvalid);
  files.person_count = person_count;
  files.stamp = StampAt(header, 5);
  file->KeepOnly(kPersonBytes);
  files.name = std::move(file);
  return Status::Ok();
}

Status ReadNameRecord(DatabaseFiles& files, int person, NameRecord* record) {
  if (!files.name) return files.Fail(DataMessage::kNameUnableToOpen);
  if (person < 1 || person > files.person_count) return files.Fail(DataMessage::kNameInvalid);
  uint8_t bytes[kNameRecordLength];
  Status status = files.name->Read(person + 1, bytes);
  if (!status.ok()) {
    return files.FailOn(status, DataMessage::kNameUnableToOpen, DataMessage::kNameInvalid);
  }
  record->RID = I16At(bytes, 1);
  record->marriage = I16At(bytes, 15);
  record->date_marks = bytes[33];
  record->flags = bytes[34];
  record->sex = bytes[37];
  record->birth_year = I16At(bytes, 38);
  record->birth_month_day = I16At(bytes, 40);
  record->death_year = I16At(bytes, 44);
  record->death_month_day = I16At(bytes, 46);
  std::memcpy(record->surname.data(), bytes + 50, record->surname.size());
  std::memcpy(record->given_names.data(), bytes + 70, record->given_names.size());
  return Status::Ok();
}

}  // namespace torv
