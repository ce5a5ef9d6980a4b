// RELATIVE file, 12-byte records: record 1 the header, record 2 the control record with the last
// line index L, records 3 to L + 3 the lines; see relationship_table.h for the groups and members
// they lead to. The fields are the tables below; docs/formats.md describes the file.
#include "datafiles/data_messages.h"
#include "datafiles/database_files.h"
#include "datafiles/open_data_file.h"
#include "datafiles/record_fields.h"
#include "datafiles/relationship_table.h"

namespace torv {
namespace {

constexpr int kRelativeRecordLength = 12;
constexpr uint8_t kRelativeKindNumber = 3;

struct RelativeHeader {
  uint8_t kind = 0;         // "W"
  uint8_t kind_number = 0;  // 3
  DatabaseStamp stamp{};
};

constexpr RecordField<RelativeHeader> kHeaderFields[] = {
    Field<&RelativeHeader::kind>(0),
    Field<&RelativeHeader::kind_number>(1),
    Field<&RelativeHeader::stamp>(2),
};

struct RelativeControl {
  int16_t last_line = 0;  // the other five integers are not used
};

constexpr RecordField<RelativeControl> kControlFields[] = {Field<&RelativeControl::last_line>(8)};
static_assert(FieldsFit(kHeaderFields, kRelativeRecordLength));
static_assert(FieldsFit(kControlFields, kRelativeRecordLength));

}  // namespace

Status CheckRelativeFile(DatabaseFiles& files) {
  std::unique_ptr<RecordFile> file;
  uint8_t bytes[kRelativeRecordLength];
  Status opened = OpenWithHeader(files, slot::kRelativeFile, kRelativeRecordLength,
                                 kLastRelativeRecord, DataMessage::kRelativeUnableToOpen,
                                 DataMessage::kRelativeInvalid, &file, bytes);
  if (!opened.ok()) return opened;
  RelativeHeader header = DecodeFields<RelativeHeader>(kHeaderFields, bytes);
  if (header.kind != 'W' || header.kind_number != kRelativeKindNumber) {
    return files.Fail(DataMessage::kRelativeInvalid);
  }
  if (header.stamp != files.stamp) return files.Fail(DataMessage::kRelativeUnmatched);
  Status status = file->ReadBytes(kRelativeRecordLength, kRelativeRecordLength, bytes);
  if (!status.ok()) {
    return files.FailOn(status, DataMessage::kRelativeUnableToOpen, DataMessage::kRelativeInvalid);
  }
  files.relative_last_line = DecodeFields<RelativeControl>(kControlFields, bytes).last_line;
  files.relative = std::move(file);
  return Status::Ok();
}

}  // namespace torv
