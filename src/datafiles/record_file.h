// A file of fixed-length records numbered from 1 (record r starts at byte (r - 1) × length),
// read one record at a time. Only a record that lies wholly inside the file can be read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/file_system.h"

namespace torv {

class RecordFile {
 public:
  RecordFile(std::unique_ptr<RandomAccessFile> file, int record_length);

  // Opens an existing file for reading; never creates one.
  static Status Open(FileSystem& files, const std::string& path, int record_length,
                     std::unique_ptr<RecordFile>* out);

  int record_length() const { return record_length_; }
  // Whole records in the file.
  int64_t RecordCount() const;
  // Reads record `number` into `record` (record_length bytes). Invalid when the record is not
  // wholly inside the file, IoError when the read fails.
  Status Read(int64_t number, uint8_t* record);

 private:
  std::unique_ptr<RandomAccessFile> file_;
  int record_length_;
};

// Little-endian fields of a record.
inline int16_t I16At(const uint8_t* bytes, int offset) {
  return static_cast<int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

}  // namespace torv
