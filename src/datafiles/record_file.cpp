/*
 * Serves fixed-length records by number from an in-memory image that holds just the kept bytes of
 * each. Opening a file reads none of its records; the first request for a valid number loads every
 * readable record, and later ones are answered by pointer arithmetic. The kept ranges set both how
 * the image is packed and the stride between its records, so they must be settled before that
 * load. Direct byte reads bypass the image and also supply the load itself.
 */
#include "datafiles/record_file.h"

#include <algorithm>
#include <cstring>

namespace torv {
namespace {

// Copies n bytes (at least 1) by moves of fixed sizes, which the compiler writes in place, the
// last one overlapping the one before: the kept ranges are a few bytes each, and a call of memcpy
// for each of them would cost more than their bytes.
void CopyKept(const uint8_t* from, size_t n, uint8_t* to) {
  if (n >= 8) {
    // The strict bound leaves the last 1 to 8 bytes to the move below: for n = 13 the moves cover
    // bytes 0-7 and 5-12, for n = 8 the loop does not run.
    for (size_t done = 0; done + 8 < n; done += 8) std::memcpy(to + done, from + done, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else if (n >= 2) {
    std::memcpy(to, from, 2);
    std::memcpy(to + n - 2, from + n - 2, 2);
  } else {
    *to = *from;
  }
}

}  // namespace

// RecordCount() is called while members are still being initialised, so record_length_ and size_
// must stay declared before readable_records_.
RecordFile::RecordFile(std::unique_ptr<RandomAccessFile> file, int record_length,
                       int64_t addressable_records)
    : file_(std::move(file)),
      record_length_(std::max(1, record_length)),
      size_(file_->Size()),
      readable_records_(std::clamp<int64_t>(addressable_records, 0, RecordCount())),
      kept_{{0, record_length_}},
      kept_length_(record_length_) {}

Status RecordFile::KeepOnly(std::span<const ByteRange> ranges) {
  int kept_length = 0;
  int free_from = 0;  // the first byte after the ranges before
  for (ByteRange range : ranges) {
    // Touching ranges pass, since an offset may equal free_from; an overlap or a step backwards is
    // refused.
    if (range.offset < free_from || range.length < 1 ||
        range.offset > record_length_ - range.length) {
      return Status::Invalid("bytes " + std::to_string(range.offset) + " to " +
                             std::to_string(range.offset + range.length - 1) +
                             " cannot be kept of a record of " + std::to_string(record_length_));
    }
    kept_length += range.length;
    free_from = range.offset + range.length;
  }
  // Assigned only once every range has passed. After a load this would change the stride KeptBytes
  // uses over an image packed the old way.
  kept_.assign(ranges.begin(), ranges.end());
  kept_length_ = kept_length;
  return Status::Ok();
}

Status RecordFile::Open(FileSystem& files, const std::string& path, int record_length,
                        int64_t addressable_records, std::unique_ptr<RecordFile>* out) {
  std::unique_ptr<RandomAccessFile> file;
  Status status = files.OpenForReading(path, &file);
  if (!status.ok()) return status;
  *out = std::make_unique<RecordFile>(std::move(file), record_length, addressable_records);
  return Status::Ok();
}

int64_t RecordFile::RecordCount() const {
  // Rounds down, so a partial last record is not counted: 149 bytes in records of 50 give 2.
  return static_cast<int64_t>(size_ / static_cast<uint64_t>(record_length_));
}

Status RecordFile::LoadAndView(int64_t number, const uint8_t** record) {
  if (number < 1 || number > readable_records_) {
    return Status::Invalid("record " + std::to_string(number) + " is not in the file");
  }
  if (!records_) {
    Status status = LoadRecords();
    if (!status.ok()) return status;
  }
  *record = KeptBytes(number);
  return Status::Ok();
}

Status RecordFile::Read(int64_t number, uint8_t* record) {
  const uint8_t* kept = nullptr;
  Status status = View(number, &kept);
  if (!status.ok()) return status;
  if (!KeepsWholeRecords()) std::memset(record, 0, static_cast<size_t>(record_length_));
  for (ByteRange range : kept_) {
    std::memcpy(record + range.offset, kept, static_cast<size_t>(range.length));
    kept += range.length;
  }
  return Status::Ok();
}

Status RecordFile::ReadBytes(uint64_t offset, size_t n, uint8_t* dst) {
  // Subtracting after the first test cannot wrap, as offset + n could: with size 100, offset 98
  // and n = 4, 4 > 2 is refused.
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
  size_t length = static_cast<size_t>(record_length_);
  size_t records = static_cast<size_t>(readable_records_);
  // Not zeroed first: the reads fill every byte, or the records are not kept.
  auto image =
      std::make_unique_for_overwrite<uint8_t[]>(records * static_cast<size_t>(kept_length_));
  // Ordered ranges without overlap that add up to the record length leave no gap, so the image
  // equals the file's bytes and needs no packing.
  if (KeepsWholeRecords()) {
    Status status = ReadBytes(0, records * length, image.get());
    if (!status.ok()) return status;
    records_ = std::move(image);
    return Status::Ok();
  }
  // Read in pieces of whole records, so that the bytes not kept never take memory together.
  constexpr size_t kPieceBytes = 128 * 1024;
  // At least one record, even when a record is longer than a piece; records of 100 bytes go 1310
  // to a piece.
  size_t piece_records = std::max<size_t>(1, kPieceBytes / length);
  auto piece = std::make_unique_for_overwrite<uint8_t[]>(piece_records * length);
  uint8_t* to = image.get();
  for (size_t first = 0; first < records; first += piece_records) {
    size_t count = std::min(piece_records, records - first);
    Status status = ReadBytes(first * length, count * length, piece.get());
    if (!status.ok()) return status;
    for (size_t r = 0; r < count; ++r) {
      for (ByteRange range : kept_) {
        size_t n = static_cast<size_t>(range.length);
        CopyKept(piece.get() + r * length + static_cast<size_t>(range.offset), n, to);
        to += n;
      }
    }
  }
  // Set only after every piece is read, so a failed load leaves records_ null and the next View
  // tries again.
  records_ = std::move(image);
  return Status::Ok();
}

}  // namespace torv
