// INDEX file: a header of 14 + 2n bytes, then the entries as 2-byte person numbers. Header: kind
// "X" at 0; byte 1 the married-name flag (bit 7) and the header size (bits 0-6, 14 to 28, even);
// the stamp at 2-7; the entry count at 12; from 14 one 2-byte descriptor per sort key, whose second
// byte is the raw key code. Read as 2-byte records, entry j is record n + 7 + j.
//
// The file is read as 2-byte records from the start: the header is read by bytes, as many as its
// size byte states, so that a file shorter than the longest header is still read correctly.
#include "datafiles/data_messages.h"
#include "datafiles/database_files.h"
#include "datafiles/open_data_file.h"

namespace torv {
namespace {

constexpr int kEntryLength = 2;
constexpr int kFixedHeaderBytes = 14;
constexpr int kLargestHeaderBytes = 28;
constexpr int kCodeRid = 8;
// The largest header and entries 1 to 32767.
constexpr int64_t kAddressableRecords = kLargestHeaderBytes / kEntryLength + kLargestRecordNumber;

// The key codes after decoding: files whose last key is not the RID shift every code above 4 up
// by one, and sex (7) and RID (8) count as sort keys only in first position.
std::array<int, 8> DecodeKeyCodes(const uint8_t* descriptors, int key_count) {
  std::array<int, 8> codes{};
  for (int k = 1; k <= key_count; ++k) codes[k] = descriptors[2 * (k - 1) + 1];
  bool raise = key_count > 0 && codes[key_count] != kCodeRid;
  for (int k = 1; k <= key_count; ++k) {
    if (raise && codes[k] > 4) ++codes[k];
    if (k >= 2 && (codes[k] == 7 || codes[k] == 8)) codes[k] = 0;
  }
  return codes;
}

bool HeaderSizeValid(int size) {
  return size >= kFixedHeaderBytes && size <= kLargestHeaderBytes && size % 2 == 0;
}

}  // namespace

Status CheckIndexFile(DatabaseFiles& files) {
  std::unique_ptr<RecordFile> file;
  Status status = OpenDataFile(files, slot::kIndexFile, kEntryLength, kAddressableRecords, &file);
  if (!status.ok()) return files.Fail(DataMessage::kIndexUnableToOpen, status);
  uint8_t header[kLargestHeaderBytes];
  status = file->ReadBytes(0, kFixedHeaderBytes, header);
  if (!status.ok()) {
    return files.FailOn(status, DataMessage::kIndexUnableToOpen, DataMessage::kIndexInvalid);
  }
  if (header[0] != 'X') return files.Fail(DataMessage::kIndexInvalid);
  if (StampAt(header, 2) != files.stamp) return files.Fail(DataMessage::kIndexUnmatched);
  int header_bytes = header[1] & 0x7F;
  if (!HeaderSizeValid(header_bytes)) return files.Fail(DataMessage::kIndexInvalid);
  int key_count = (header_bytes - kFixedHeaderBytes) / 2;
  status = file->ReadBytes(kFixedHeaderBytes, static_cast<size_t>(2 * key_count),
                           header + kFixedHeaderBytes);
  if (!status.ok()) {
    return files.FailOn(status, DataMessage::kIndexUnableToOpen, DataMessage::kIndexInvalid);
  }
  int header_records = key_count + 7;
  int16_t entry_count = I16At(header, 12);
  // Every counted entry must be in the file, or the loop over the entries would read past it.
  if (entry_count > file->RecordCount() - header_records) {
    return files.Fail(DataMessage::kIndexInvalid);
  }
  files.MarriedNameFlag = (header[1] & 0x80) != 0;
  files.keys.count = key_count;
  files.keys.codes = DecodeKeyCodes(header + kFixedHeaderBytes, key_count);
  files.entry_count = entry_count;
  files.header_records = header_records;
  files.index = std::move(file);
  return Status::Ok();
}

Status ReadIndexEntry(DatabaseFiles& files, int entry, int* person) {
  if (!files.index) return files.Fail(DataMessage::kIndexUnableToOpen);
  if (entry < 1 || entry > files.entry_count) return files.Fail(DataMessage::kIndexInvalid);
  uint8_t bytes[kEntryLength];
  Status status = files.index->Read(files.header_records + entry, bytes);
  if (!status.ok()) {
    return files.FailOn(status, DataMessage::kIndexUnableToOpen, DataMessage::kIndexInvalid);
  }
  int number = I16At(bytes, 0);
  if (number < 1 || number > files.person_count) return files.Fail(DataMessage::kIndexInvalid);
  *person = number;
  return Status::Ok();
}

}  // namespace torv
