#include "datafiles/record_file.h"

#include <algorithm>
#include <cstring>

namespace torv {

RecordFile::RecordFile(std::unique_ptr<RandomAccessFile> file, int record_length,
                       int64_t addressable_records)
    : file_(std::move(file)),
      record_length_(std::max(1, record_length)),
      size_(file_->Size()),
      readable_records_(std::clamp<int64_t>(addressable_records, 0, RecordCount())) {}

Status RecordFile::Open(FileSystem& files, const std::string& path, int record_length,
                        int64_t addressable_records, std::unique_ptr<RecordFile>* out) {
  std::unique_ptr<RandomAccessFile> file;
  Status status = files.OpenForReading(path, &file);
  if (!status.ok()) return status;
  *out = std::make_unique<RecordFile>(std::move(file), record_length, addressable_records);
  return Status::Ok();
}

int64_t RecordFile::RecordCount() const {
  return static_cast<int64_t>(size_ / static_cast<uint64_t>(record_length_));
}

Status RecordFile::Read(int64_t number, uint8_t* record) {
  if (number < 1 || number > readable_records_) {
    return Status::Invalid("record " + std::to_string(number) + " is not in the file");
  }
  if (!records_) {
    Status status = LoadRecords();
    if (!status.ok()) return status;
  }
  size_t length = static_cast<size_t>(record_length_);
  std::memcpy(record, records_.get() + static_cast<size_t>(number - 1) * length, length);
  return Status::Ok();
}

Status RecordFile::ReadBytes(uint64_t offset, size_t n, uint8_t* dst) {
  if (offset > size_ || n > size_ - offset) {
    return Status::Invalid("bytes " + std::to_string(offset) + " to " + std::to_string(offset + n) +
                           " are not in the file");
  }
  size_t got = 0;
  Status status = n > 0 ? file_->Read(offset, n, dst, &got) : Status::Ok();
  if (!status.ok()) return Status::IoError(status.message());
  if (got < n) return Status::IoError("the file ended early");
  return Status::Ok();
}

Status RecordFile::LoadRecords() {
  size_t size = static_cast<size_t>(readable_records_) * static_cast<size_t>(record_length_);
  // Not zeroed first: the read fills every byte, or the records are not kept.
  auto bytes = std::make_unique_for_overwrite<uint8_t[]>(size);
  Status status = ReadBytes(0, size, bytes.get());
  if (!status.ok()) return status;
  records_ = std::move(bytes);
  return Status::Ok();
}

}  // namespace torv
