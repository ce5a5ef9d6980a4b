#include "datafiles/record_file.h"

#include <algorithm>
#include <cstring>

namespace torv {

RecordFile::RecordFile(std::unique_ptr<RandomAccessFile> file, int record_length)
    : file_(std::move(file)),
      record_length_(std::max(1, record_length)),
      size_(file_->Size()),
      block_(std::max(kBlockBytes, static_cast<size_t>(record_length_))) {}

Status RecordFile::Open(FileSystem& files, const std::string& path, int record_length,
                        std::unique_ptr<RecordFile>* out) {
  std::unique_ptr<RandomAccessFile> file;
  Status status = files.OpenForReading(path, &file);
  if (!status.ok()) return status;
  *out = std::make_unique<RecordFile>(std::move(file), record_length);
  return Status::Ok();
}

int64_t RecordFile::RecordCount() const {
  return static_cast<int64_t>(size_ / static_cast<uint64_t>(record_length_));
}

Status RecordFile::Read(int64_t number, uint8_t* record) {
  if (number < 1 || number > RecordCount()) {
    return Status::Invalid("record " + std::to_string(number) + " is not in the file");
  }
  return ReadBytes(static_cast<uint64_t>(number - 1) * static_cast<uint64_t>(record_length_),
                   static_cast<size_t>(record_length_), record);
}

Status RecordFile::ReadBytes(uint64_t offset, size_t n, uint8_t* dst) {
  if (offset > size_ || n > size_ - offset) {
    return Status::Invalid("bytes " + std::to_string(offset) + " to " + std::to_string(offset + n) +
                           " are not in the file");
  }
  bool backward = offset + n == last_offset_;
  neighbouring_reads_ = (offset == last_end_ || backward) ? neighbouring_reads_ + 1 : 0;
  bool cached = offset >= block_start_ && offset + n <= block_start_ + block_filled_;
  if (!cached) {
    // A run of neighbouring reads fills the whole block; a read elsewhere, or a lone pair such
    // as a wife's record and her husband's next to it, takes only its bytes.
    bool run = neighbouring_reads_ >= 2;
    Status status = Load(offset, n, run ? block_.size() : n, run && backward);
    if (!status.ok()) return status;
  }
  last_offset_ = offset;
  last_end_ = offset + n;
  if (n > 0) std::memcpy(dst, block_.data() + (offset - block_start_), n);
  return Status::Ok();
}

Status RecordFile::Load(uint64_t offset, size_t n, size_t room, bool backward) {
  if (n > block_.size()) block_.resize(n);
  room = std::max(room, n);
  uint64_t start = backward ? offset + n - room : offset;
  if (backward && offset + n < room) start = 0;
  size_t wanted = static_cast<size_t>(std::min<uint64_t>(room, size_ - start));
  block_filled_ = 0;
  size_t got = 0;
  Status status = file_->Read(start, wanted, block_.data(), &got);
  if (!status.ok()) return Status::IoError(status.message());
  if (got < offset + n - start) return Status::IoError("the file ended early");
  block_start_ = start;
  block_filled_ = got;
  return Status::Ok();
}

}  // namespace torv
