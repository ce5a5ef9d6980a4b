// NAME file, 100-byte records: record 1 the header, record p + 1 person p. The fields are the
// tables below; docs/formats.md describes the file.
#include <array>

#include "datafiles/data_messages.h"
#include "datafiles/database_files.h"
#include "datafiles/open_data_file.h"
#include "datafiles/record_fields.h"

namespace torv {
namespace {

constexpr int kNameRecordLength = 100;
// The header and persons 1 to 32767.
constexpr int64_t kAddressableRecords = kLargestRecordNumber + 1;

struct NameHeader {
  uint8_t kind = 0;  // "N"
  int16_t person_count = 0;
  DatabaseStamp stamp{};
};

constexpr RecordField<NameHeader> kHeaderFields[] = {
    Field<&NameHeader::kind>(0),
    Field<&NameHeader::person_count>(3),
    Field<&NameHeader::stamp>(5),
};

constexpr RecordField<NameRecord> kPersonFields[] = {
    Field<&NameRecord::RID>(1),
    Field<&NameRecord::marriage>(15),
    Field<&NameRecord::date_marks>(33),
    Field<&NameRecord::flags>(34),
    Field<&NameRecord::sex>(37),
    Field<&NameRecord::birth_year>(38),
    Field<&NameRecord::birth_month_day>(40),
    Field<&NameRecord::death_year>(44),
    Field<&NameRecord::death_month_day>(46),
    Field<&NameRecord::surname>(50),
    Field<&NameRecord::given_names>(70),
};
static_assert(FieldsFit(kHeaderFields, kNameRecordLength));
// The file keeps only the bytes of kPersonFields, so a person is decoded from those in place.
constexpr auto kKeptPerson = KeepFields<kNameRecordLength>(kPersonFields);
constexpr auto kKeptPersonFields = kKeptPerson.packed;

}  // namespace

Status CheckNameFile(DatabaseFiles& files) {
  std::unique_ptr<RecordFile> file;
  uint8_t bytes[kNameRecordLength];
  Status opened =
      OpenWithHeader(files, slot::kNameFile, kNameRecordLength, kAddressableRecords,
                     DataMessage::kNameUnableToOpen, DataMessage::kNameInvalid, &file, bytes);
  if (!opened.ok()) return opened;
  NameHeader header = DecodeFields<NameHeader>(kHeaderFields, bytes);
  // A negative count leaves no table to build: the header cannot be a database's.
  if (header.kind != 'N' || header.person_count < 0) return files.Fail(DataMessage::kNameInvalid);
  files.person_count = header.person_count;
  files.stamp = header.stamp;
  if (!file->KeepOnly(kKeptPerson.ranges()).ok()) return files.Fail(DataMessage::kNameInvalid);
  files.name = std::move(file);
  return Status::Ok();
}

Status ReadNameRecord(DatabaseFiles& files, int person, NameRecord* record) {
  if (!files.name) return files.Fail(DataMessage::kNameUnableToOpen);
  if (person < 1 || person > files.person_count) return files.Fail(DataMessage::kNameInvalid);
  const uint8_t* kept = nullptr;
  Status status = files.name->View(person + 1, &kept);
  if (!status.ok()) {
    return files.FailOn(status, DataMessage::kNameUnableToOpen, DataMessage::kNameInvalid);
  }
  *record = DecodeRecord<kKeptPersonFields>(kept);
  return Status::Ok();
}

}  // namespace torv
