// RELATIVE file, 12-byte records. Record 1, the header: kind "W" at 0, kind number 3 at 1, the
// stamp at 2-7. Record 2, the control record: the last line index L at offset 8. Records 3 to
// L + 3 are the lines; see relationship_table.h for the groups and members they lead to.
#include "datafiles/data_messages.h"
#include "datafiles/database_files.h"
#include "datafiles/open_data_file.h"
#include "datafiles/relationship_table.h"

namespace torv {
namespace {

constexpr int kRelativeRecordLength = 12;
constexpr uint8_t kRelativeKindNumber = 3;

}  // namespace

Status CheckRelativeFile(DatabaseFiles& files) {
  std::unique_ptr<RecordFile> file;
  uint8_t header[kRelativeRecordLength];
  Status opened = OpenWithHeader(files, slot::kRelativeFile, kRelativeRecordLength,
                                 kLastRelativeRecord, DataMessage::kRelativeUnableToOpen,
                                 DataMessage::kRelativeInvalid, &file, header);
  if (!opened.ok()) return opened;
  if (header[0] != 'W' || header[1] != kRelativeKindNumber) {
    return files.Fail(DataMessage::kRelativeInvalid);
  }
  if (StampAt(header, 2) != files.stamp) return files.Fail(DataMessage::kRelativeUnmatched);
  uint8_t control[kRelativeRecordLength];
  Status status = file->ReadBytes(kRelativeRecordLength, kRelativeRecordLength, control);
  if (!status.ok()) {
    return files.FailOn(status, DataMessage::kRelativeUnableToOpen, DataMessage::kRelativeInvalid);
  }
  files.relative_last_line = I16At(control, 8);
  files.relative = std::move(file);
  return Status::Ok();
}

}  // namespace torv
