// A file of fixed-length records numbered from 1 (record r starts at byte (r - 1) × length).
// Only a record that lies wholly inside the file can be read.
//
// A record number of the formats is a 16-bit count, so each file names at most a fixed number
// of records from its start, its addressable records. The first read of a record reads all of
// them that the file holds into memory in one read, and every record is then read from there:
// a file of any size costs at most its addressable records in memory, and a tail past them is
// never read. Headers, which a check reads before any record is needed, are read straight from
// the file by ReadBytes. A reader that uses only some bytes of each record can say which, and
// only those are kept in memory, packed one after another; View gives them in place.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace torv {

// The largest record number or count a 16-bit field can hold.
inline constexpr int64_t kLargestRecordNumber = 32767;

// Bytes offset to offset + length - 1 of a record.
struct ByteRange {
  int offset = 0;
  int length = 0;
};

class RecordFile {
 public:
  // record_length is at least 1; addressable_records at least 0.
  RecordFile(std::unique_ptr<RandomAccessFile> file, int record_length,
             int64_t addressable_records);

  // Opens an existing file for reading; never creates one.
  static Status Open(FileSystem& files, const std::string& path, int record_length,
                     int64_t addressable_records, std::unique_ptr<RecordFile>* out);

  int record_length() const { return record_length_; }
  uint64_t SizeInBytes() const { return size_; }
  // Whole records in the file.
  int64_t RecordCount() const;
  // Keeps only these bytes of each record in memory (called before the first Read). Invalid,
  // and nothing changed, when a range is not inside the record or the ranges are not in order
  // apart from each other. The whole record is kept when this is never called.
  [[nodiscard]] Status KeepOnly(std::span<const ByteRange> ranges);
  // Points *record at the kept bytes of record `number` in memory, the kept ranges packed one
  // after another in order (the whole record when all of it is kept), valid while the file is
  // open. Invalid when the record is not wholly inside the file or is past the addressable
  // records, IoError when the read of the records fails.
  Status View(int64_t number, const uint8_t** record) {
    // Inline for the records of a loaded file; the checks' failures and the first load are
    // LoadAndView's.
    if (records_ && number >= 1 && number <= readable_records_) {
      *record = KeptBytes(number);
      return Status::Ok();
    }
    return LoadAndView(number, record);
  }
  // Copies record `number` into `record` (record_length bytes; the bytes that are not kept
  // read as zeros), with the failures of View.
  Status Read(int64_t number, uint8_t* record);
  // Reads n bytes from byte offset straight from the file (for the headers); Invalid when they
  // are not all inside the file, IoError when the read fails.
  Status ReadBytes(uint64_t offset, size_t n, uint8_t* dst);

 private:
  // Reads the addressable records that the file holds into records_, their kept bytes only.
  Status LoadRecords();
  Status LoadAndView(int64_t number, const uint8_t** record);
  const uint8_t* KeptBytes(int64_t number) const {
    return records_.get() + static_cast<size_t>(number - 1) * static_cast<size_t>(kept_length_);
  }
  bool KeepsWholeRecords() const { return kept_length_ == record_length_; }

  std::unique_ptr<RandomAccessFile> file_;
  int record_length_;
  uint64_t size_;
  int64_t readable_records_;            // the addressable records wholly inside the file
  std::vector<ByteRange> kept_;         // the bytes of each record held in records_
  int kept_length_;                     // their count
  std::unique_ptr<uint8_t[]> records_;  // their bytes once loaded; null before
};

// Little-endian fields of a record.
inline int16_t I16At(const uint8_t* bytes, int offset) {
  return static_cast<int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

}  // namespace torv
