/*
 * Turns a slot of the suite's FileNames into an open RecordFile and, for a file with a fixed
 * header, reads that header too. OpenDataFile returns plain statuses, which OpenWithHeader turns
 * into the data messages its caller chose.
 */
#include "datafiles/open_data_file.h"

#include "session/text_fields.h"

namespace torv {

Status OpenDataFile(const DatabaseFiles& files, int slot, int record_length,
                    int64_t addressable_records, std::unique_ptr<RecordFile>* out) {
  // A slot outside FileNames leaves the path empty, which ends as NotFound like a missing file.
  bool stored = slot >= 0 && static_cast<size_t>(slot) < files.suite.FileNames.size();
  std::string path = stored ? TrimmedName(files.suite.FileNames[slot]) : std::string();
  if (path.empty() || !files.file_system.Exists(path)) {
    return Status::NotFound("file " + path + " does not exist");
  }
  return RecordFile::Open(files.file_system, path, record_length, addressable_records, out);
}

Status OpenWithHeader(const DatabaseFiles& files, int slot, int record_length,
                      int64_t addressable_records, DataMessage unable_to_open, DataMessage invalid,
                      std::unique_ptr<RecordFile>* file, uint8_t* header) {
  Status status = OpenDataFile(files, slot, record_length, addressable_records, file);
  if (!status.ok()) return files.Fail(unable_to_open, status);
  // Reading by bytes loads no records yet, so the caller can still choose with KeepOnly what to
  // keep.
  status = (*file)->ReadBytes(0, static_cast<size_t>(record_length), header);
  if (!status.ok()) return files.FailOn(status, unable_to_open, invalid);
  return Status::Ok();
}

}  // namespace torv
