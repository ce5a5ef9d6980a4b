// A file of fixed-length records numbered from 1 (record r starts at byte (r - 1) × length),
// read one record at a time. Only a record that lies wholly inside the file can be read.
//
// Reads go through one small block of the file kept in memory (kBlockBytes, or one record when
// records are longer): a run over neighbouring records, forwards or backwards, costs one file
// read per block once it is three reads long, and a read elsewhere reads just its own bytes. No
// file is ever held whole.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace torv {

class RecordFile {
 public:
  static constexpr size_t kBlockBytes = 4096;

  // record_length is at least 1.
  RecordFile(std::unique_ptr<RandomAccessFile> file, int record_length);

  // Opens an existing file for reading; never creates one.
  static Status Open(FileSystem& files, const std::string& path, int record_length,
                     std::unique_ptr<RecordFile>* out);

  int record_length() const { return record_length_; }
  uint64_t SizeInBytes() const { return size_; }
  // Whole records in the file.
  int64_t RecordCount() const;
  // Reads record `number` into `record` (record_length bytes). Invalid when the record is not
  // wholly inside the file, IoError when the read fails.
  Status Read(int64_t number, uint8_t* record);
  // Reads n bytes from byte offset (for headers whose size the file itself states); the same
  // failures as Read.
  Status ReadBytes(uint64_t offset, size_t n, uint8_t* dst);

 private:
  // Brings [offset, offset + n) into the block, reading up to `room` bytes: those after it, or
  // for a backward run those before it.
  Status Load(uint64_t offset, size_t n, size_t room, bool backward);

  std::unique_ptr<RandomAccessFile> file_;
  int record_length_;
  uint64_t size_;
  std::vector<uint8_t> block_;
  uint64_t block_start_ = 0;
  size_t block_filled_ = 0;
  // The bytes of the last read and how many reads in a row were neighbours, to tell a run.
  uint64_t last_offset_ = UINT64_MAX;
  uint64_t last_end_ = UINT64_MAX;
  int neighbouring_reads_ = 0;
};

// Little-endian fields of a record.
inline int16_t I16At(const uint8_t* bytes, int offset) {
  return static_cast<int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

}  // namespace torv
