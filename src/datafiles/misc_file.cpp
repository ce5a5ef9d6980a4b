// MISC file, 50-byte records. Record 1, the header: kind "M" at 0, the stamp at 5-10. Record
// m + 1, marriage m: first spouse at 4, second spouse at 22.
#include "datafiles/data_messages.h"
#include "datafiles/database_files.h"
#include "datafiles/open_data_file.h"

namespace torv {
namespace {

constexpr int kMiscRecordLength = 50;

}  // namespace

bool CheckMiscFile(Session& session, DatabaseFiles& files) {
  session.FileCheckOk = false;
  std::unique_ptr<RecordFile> file;
  uint8_t header[kMiscRecordLength];
  if (!OpenWithHeader(session, slot::kMiscFile, kMiscRecordLength, DataMessage::kMiscUnableToOpen,
                      DataMessage::kMiscInvalid, &file, header)) {
    return false;
  }
  if (header[0] != 'M') return Fail(session, DataMessage::kMiscInvalid);
  if (StampAt(header, 5) != files.stamp) return Fail(session, DataMessage::kMiscUnmatched);
  files.misc = std::move(file);
  session.FileCheckOk = true;
  return true;
}

bool ReadMarriageRecord(Session& session, DatabaseFiles& files, int marriage,
                        MiscMarriageRecord* record) {
  if (!files.misc) return Fail(session, DataMessage::kMiscUnableToOpen);
  if (marriage < 1) return Fail(session, DataMessage::kMiscInvalid);
  uint8_t bytes[kMiscRecordLength];
  Status status = files.misc->Read(marriage + 1, bytes);
  if (!status.ok()) {
    return FailOn(session, status, DataMessage::kMiscUnableToOpen, DataMessage::kMiscInvalid);
  }
  record->first_spouse = I16At(bytes, 4);
  record->second_spouse = I16At(bytes, 22);
  return true;
}

}  // namespace torv
