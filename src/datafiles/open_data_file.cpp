#include "datafiles/open_data_file.h"

#include "shell/shared_helpers.h"

namespace torv {

Status OpenDataFile(Session& session, int slot, int record_length,
                    std::unique_ptr<RecordFile>* out) {
  std::string path = TrimmedName(session.FileName(slot));
  if (path.empty() || !session.files.Exists(path)) {
    return Status::NotFound("file " + path + " does not exist");
  }
  return RecordFile::Open(session.files, path, record_length, out);
}

}  // namespace torv
