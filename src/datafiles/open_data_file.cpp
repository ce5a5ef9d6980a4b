#include "datafiles/open_data_file.h"

#include "session/text_fields.h"

namespace torv {

Status OpenDataFile(Session& session, int slot, int record_length,
                    std::unique_ptr<RecordFile>* out) {
  std::string path = TrimmedName(session.FileName(slot));
  if (path.empty() || !session.files.Exists(path)) {
    return Status::NotFound("file " + path + " does not exist");
  }
  return RecordFile::Open(session.files, path, record_length, out);
}

bool OpenWithHeader(Session& session, int slot, int record_length, DataMessage unable_to_open,
                    DataMessage invalid, std::unique_ptr<RecordFile>* file, uint8_t* header) {
  Status status = OpenDataFile(session, slot, record_length, file);
  if (!status.ok()) return Fail(session, unable_to_open);
  status = (*file)->Read(1, header);
  if (!status.ok()) return FailOn(session, status, unable_to_open, invalid);
  return true;
}

}  // namespace torv
