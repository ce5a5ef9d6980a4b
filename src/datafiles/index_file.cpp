// INDEX file: a header of 14 + 2n bytes (the fixed fields below, then one 2-byte descriptor per
// sort key, whose second byte is the raw key code), then the entries as 2-byte person numbers.
// Read as 2-byte records, entry j is record n + 7 + j. docs/formats.md describes the file.
//
// The file is read as 2-byte records from the start: the header is read by bytes, as many as its
// size byte states, so that a file shorter than the longest header is still read correctly.
#include "datafiles/data_messages.h"
#include "datafiles/database_files.h"
#include "datafiles/open_data_file.h"
#include "datafiles/record_fields.h"

namespace torv {
namespace {

constexpr int kEntryLength = 2;
constexpr int kFixedHeaderBytes = 14;
constexpr int kLargestHeaderBytes = 28;
constexpr int kCodeRid = 8;
// The largest header and entries 1 to 32767.
constexpr int64_t kAddressableRecords = kLargestHeaderBytes / kEntryLength + kLargestRecordNumber;

struct IndexHeader {
  uint8_t kind = 0;       // "X"
  uint8_t size_byte = 0;  // bit 7 the married-name flag, bits 0-6 the header size 14 + 2n
  DatabaseStamp stamp{};
  int16_t entry_count = 0;
};

constexpr RecordField<IndexHeader> kHeaderFields[] = {
    Field<&IndexHeader::kind>(0),
    Field<&IndexHeader::size_byte>(1),
    Field<&IndexHeader::stamp>(2),
    Field<&IndexHeader::entry_count>(12),
};

struct IndexEntry {
  int16_t person = 0;
};

constexpr RecordField<IndexEntry> kEntryFields[] = {Field<&IndexEntry::person>(0)};
static_assert(FieldsFit(kHeaderFields, kFixedHeaderBytes));
static_assert(FieldsFit(kEntryFields, kEntryLength));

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
  IndexHeader fixed = DecodeFields<IndexHeader>(kHeaderFields, header);
  if (fixed.kind != 'X') return files.Fail(DataMessage::kIndexInvalid);
  if (fixed.stamp != files.stamp) return files.Fail(DataMessage::kIndexUnmatched);
  int header_bytes = fixed.size_byte & 0x7F;
  if (!HeaderSizeValid(header_bytes)) return files.Fail(DataMessage::kIndexInvalid);
  int key_count = (header_bytes - kFixedHeaderBytes) / 2;
  status = file->ReadBytes(kFixedHeaderBytes, static_cast<size_t>(2 * key_count),
                           header + kFixedHeaderBytes);
  if (!status.ok()) {
    return files.FailOn(status, DataMessage::kIndexUnableToOpen, DataMessage::kIndexInvalid);
  }
  int header_records = key_count + 7;
  // Every counted entry must be in the file, or the loop over the entries would read past it.
  if (fixed.entry_count > file->RecordCount() - header_records) {
    return files.Fail(DataMessage::kIndexInvalid);
  }
  files.MarriedNameFlag = (fixed.size_byte & 0x80) != 0;
  files.keys.count = key_count;
  files.keys.codes = DecodeKeyCodes(header + kFixedHeaderBytes, key_count);
  files.entry_count = fixed.entry_count;
  files.header_records = header_records;
  files.index = std::move(file);
  return Status::Ok();
}

Status ReadIndexEntry(DatabaseFiles& files, int entry, int* person) {
  if (!files.index) return files.Fail(DataMessage::kIndexUnableToOpen);
  if (entry < 1 || entry > files.entry_count) return files.Fail(DataMessage::kIndexInvalid);
  const uint8_t* bytes = nullptr;
  Status status = files.index->View(files.header_records + entry, &bytes);
  if (!status.ok()) {
    return files.FailOn(status, DataMessage::kIndexUnableToOpen, DataMessage::kIndexInvalid);
  }
  int number = DecodeRecord<kEntryFields>(bytes).person;
  if (number < 1 || number > files.person_count) return files.Fail(DataMessage::kIndexInvalid);
  *person = number;
  return Status::Ok();
}

}  // namespace torv
