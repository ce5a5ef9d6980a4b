// RecordFile: records by number, only whole records inside the file, all of them read from memory
// after one read of the addressable records, never a byte past those, and only the kept bytes
// held.
#include "datafiles/record_file.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/datafiles/datafiles_fixture.h"

namespace torv::testing {
namespace {

// The bytes follow from their offset alone, so a shorter result is a prefix of a longer one and a
// misplaced read shows up as a mismatch. The i / 251 term matters: i * 7 alone repeats every 256
// bytes, while with it two bytes 256 apart differ by 1 or 2.
std::string Numbered(size_t bytes) {
  std::string content(bytes, '\0');
  for (size_t i = 0; i < bytes; ++i) content[i] = static_cast<char>(i * 7 + i / 251);
  return content;
}

// Opens "F", the name under which these tests store their content. A failed open is recorded but
// does not stop the test, and the pointer returned may then be null.
std::unique_ptr<RecordFile> OpenOver(FileSystem& files, int length,
                                     int64_t addressable = kLargestRecordNumber) {
  std::unique_ptr<RecordFile> file;
  EXPECT_TRUE(RecordFile::Open(files, "F", length, addressable, &file).ok());
  return file;
}

// 25 bytes in records of 10 make two records and a tail of 5 bytes. Record numbers start at 1, so
// record 2 is bytes 10 to 19.
TEST(RecordFile, OnlyWholeRecordsInsideTheFileAreRead) {
  MemoryFileSystem memory;
  memory.files()["F"] = Numbered(25);
  std::unique_ptr<RecordFile> file = OpenOver(memory, 10);
  EXPECT_EQ(file->RecordCount(), 2);
  uint8_t record[10];
  ASSERT_TRUE(file->Read(2, record).ok());
  EXPECT_EQ(std::string(reinterpret_cast<char*>(record), 10), Numbered(25).substr(10, 10));
  // 3 would be the partial record at the end. 2^60 times 10 does not fit in an int64_t, so the
  // number has to be refused before an offset is computed from it.
  for (int64_t number : {int64_t{0}, int64_t{-1}, int64_t{3}, int64_t{1} << 60}) {
    EXPECT_EQ(file->Read(number, record).code(), Status::Code::kInvalid) << number;
    const uint8_t* in_place = nullptr;
    EXPECT_EQ(file->View(number, &in_place).code(), Status::Code::kInvalid) << number;
  }
  uint8_t bytes[6];
  // ReadBytes goes by byte offset and is bounded by the file's size, not by whole records: 19 + 6
  // ends exactly at 25 and reaches into the tail, while 20 + 6 is one byte too far.
  EXPECT_TRUE(file->ReadBytes(19, 6, bytes).ok());
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 6), Numbered(25).substr(19, 6));
  EXPECT_EQ(file->ReadBytes(20, 6, bytes).code(), Status::Code::kInvalid);
}

TEST(RecordFile, MissingFileIsNotFoundAndFailingReadIsIoError) {
  MemoryFileSystem memory;
  std::unique_ptr<RecordFile> file;
  EXPECT_EQ(RecordFile::Open(memory, "F", 10, kLargestRecordNumber, &file).code(),
            Status::Code::kNotFound);
  memory.files()["F"] = Numbered(100);
  TestFileSystem failing(memory);
  // Opening must still succeed with this set, so Open cannot depend on reading the whole content.
  failing.fail_from["F"] = 50;
  file = OpenOver(failing, 10);
  uint8_t record[10];
  EXPECT_TRUE(file->ReadBytes(0, 10, record).ok()) << "a header before the failing bytes";
  // Bytes 45 to 54 start before the failing offset 50 and run across it.
  EXPECT_EQ(file->ReadBytes(45, 10, record).code(), Status::Code::kIoError);
  // The records are read together, so a failure anywhere in them fails every record.
  EXPECT_EQ(file->Read(1, record).code(), Status::Code::kIoError);
  // Asking again after the first failure must report the error again, not hand out a buffer that
  // was never filled.
  EXPECT_EQ(file->Read(6, record).code(), Status::Code::kIoError);
  const uint8_t* in_place = nullptr;
  EXPECT_EQ(file->View(6, &in_place).code(), Status::Code::kIoError);
}

// A file that is shorter when read than when it was opened (another program cut it).
TEST(RecordFile, FileEndingBeforeItsSizeIsIoError) {
  // Claims 30 bytes but holds 15. Its Read answers Ok with a short count, as at an end of file, so
  // RecordFile has to compare the count with what it asked for.
  class ShrunkFile : public RandomAccessFile {
   public:
    // The test for offset >= 15 comes first because 15 - offset is unsigned and would wrap to a
    // huge count.
    Status Read(uint64_t offset, size_t n, uint8_t* dst, size_t* got) override {
      *got = offset >= 15 ? 0 : std::min<size_t>(n, 15 - offset);
      std::fill_n(dst, *got, 0);
      return Status::Ok();
    }
    uint64_t Size() const override { return 30; }
  };
  RecordFile file(std::make_unique<ShrunkFile>(), 10, kLargestRecordNumber);
  uint8_t record[10];
  // Record 1 is bytes 0 to 9, which the file still has, but it fails because the records are read
  // together and that read comes up short. ReadBytes(10, 10) gets 5 of its 10 bytes.
  EXPECT_EQ(file.Read(1, record).code(), Status::Code::kIoError);
  EXPECT_EQ(file.ReadBytes(10, 10, record).code(), Status::Code::kIoError);
}

TEST(RecordFile, ReadsInAnyOrderGiveTheFileBytesFromOneRead) {
  MemoryFileSystem memory;
  const std::string content = Numbered(3 * 4096 + 1234);
  memory.files()["F"] = content;
  TestFileSystem counting(memory);
  // The content is 13522 bytes. Length 2 divides it evenly into 6761 records; the other lengths
  // leave a tail, the largest being 3522 bytes after two records of 5000.
  for (int length : {2, 10, 12, 100, 5000}) {
    SCOPED_TRACE(length);
    // The counter belongs to the shared file system, so it is cleared before each length's file is
    // opened.
    counting.bytes_asked["F"] = 0;
    std::unique_ptr<RecordFile> file = OpenOver(counting, length);
    std::vector<int64_t> order;
    for (int64_t r = 1; r <= file->RecordCount(); ++r) order.push_back(r);
    for (int64_t r = file->RecordCount(); r >= 1; --r) order.push_back(r);
    // A fixed seed keeps the order the same from run to run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i) {
      order.push_back(std::uniform_int_distribution<int64_t>(1, file->RecordCount())(random));
    }
    std::vector<uint8_t> record(static_cast<size_t>(length));
    for (int64_t r : order) {
      ASSERT_TRUE(file->Read(r, record.data()).ok());
      ASSERT_EQ(std::string(record.begin(), record.end()),
                content.substr(static_cast<size_t>((r - 1) * length), static_cast<size_t>(length)))
          << "record " << r;
    }
    EXPECT_EQ(counting.bytes_asked["F"], static_cast<uint64_t>(file->RecordCount() * length))
        << "the whole records once, the partial one at the end never";
  }
}

TEST(RecordFile, NothingPastTheAddressableRecordsIsRead) {
  MemoryFileSystem memory;
  memory.files()["F"] = Numbered(1000);
  TestFileSystem padded(memory);
  // The file reports 2^30 bytes although 1000 are stored. With 100-byte records and 40 addressable
  // ones, 4000 bytes are the most that may be asked for.
  padded.padded_to["F"] = uint64_t{1} << 30;
  std::unique_ptr<RecordFile> file = OpenOver(padded, 100, 40);
  EXPECT_EQ(file->RecordCount(), (int64_t{1} << 30) / 100) << "the size is the file's own";
  uint8_t record[100];
  ASSERT_TRUE(file->Read(3, record).ok());
  EXPECT_EQ(std::string(reinterpret_cast<char*>(record), 100), Numbered(1000).substr(200, 100));
  ASSERT_TRUE(file->Read(40, record).ok());
  EXPECT_EQ(record[0], 0) << "the padding reads as zeros";
  // Record 41 lies well inside the file's size and below RecordCount(), so it is the addressable
  // limit that refuses it.
  EXPECT_EQ(file->Read(41, record).code(), Status::Code::kInvalid);
  EXPECT_EQ(padded.bytes_asked["F"], 40u * 100u);
}

// More records than one piece of the read holds, so that several pieces are packed.
TEST(RecordFile, KeptBytesReadAtTheirPlacesAndTheRestAsZeros) {
  MemoryFileSystem memory;
  constexpr int kLength = 100;
  constexpr int64_t kRecords = 3000;
  const std::string content = Numbered(kRecords * kLength);
  memory.files()["F"] = content;
  TestFileSystem counting(memory);
  std::unique_ptr<RecordFile> file = OpenOver(counting, kLength);
  // Ranges of every length class the packing copies: 1, 2, 4 to 7, 8 and more.
  const ByteRange inside[] = {{1, 2}, {20, 1}, {25, 5}, {37, 11}, {50, 50}};
  // The ranges keep 69 of the 100 bytes: 2 + 1 + 5 + 11 + 50. They are set before the first record
  // is read.
  ASSERT_TRUE(file->KeepOnly(inside).ok());
  for (int64_t r : {int64_t{1}, int64_t{1310}, int64_t{1311}, kRecords}) {
    uint8_t record[kLength];
    // Filled with a value other than zero, so that a byte Read leaves untouched cannot pass for
    // one it cleared.
    std::fill_n(record, kLength, uint8_t{0xAA});
    ASSERT_TRUE(file->Read(r, record).ok());
    std::string expected(kLength, '\0');
    for (ByteRange range : inside) {
      expected.replace(static_cast<size_t>(range.offset), static_cast<size_t>(range.length),
                       content.substr(static_cast<size_t>((r - 1) * kLength + range.offset),
                                      static_cast<size_t>(range.length)));
    }
    EXPECT_EQ(std::string(reinterpret_cast<char*>(record), kLength), expected) << "record " << r;
    // View gives the kept bytes back to back, not at their record offsets: the range at 20 is
    // packed byte 2, the one at 25 starts at 3, the one at 37 at 8 and the one at 50 at 19.
    const uint8_t* packed = nullptr;
    ASSERT_TRUE(file->View(r, &packed).ok());
    std::string packed_expected;
    for (ByteRange range : inside) {
      packed_expected +=
          expected.substr(static_cast<size_t>(range.offset), static_cast<size_t>(range.length));
    }
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(packed), packed_expected.size()),
              packed_expected)
        << "record " << r << " in place";
  }
  // Keeping fewer bytes cuts what is held, not what is read: all 300000 bytes are still asked for,
  // once.
  EXPECT_EQ(counting.bytes_asked["F"], static_cast<uint64_t>(kRecords * kLength));
}

// A range that is not inside the record, or that overlaps the one before, is refused whole: the
// reader would otherwise decode bytes that were never kept.
TEST(RecordFile, ARangeOutsideTheRecordIsRefusedNotDropped) {
  MemoryFileSystem memory;
  memory.files()["F"] = Numbered(200);
  std::unique_ptr<RecordFile> file = OpenOver(memory, 100);
  // In turn: an end at 101 in a 100-byte record, a negative start, an empty range, an overlap at
  // 22 to 24, and ranges out of order. Three of the lists begin with a valid range, which must not
  // be kept by itself.
  const std::vector<ByteRange> bad[] = {
      {{1, 2}, {99, 2}}, {{-1, 3}}, {{10, 0}}, {{20, 5}, {22, 4}}, {{30, 2}, {10, 2}}};
  for (const std::vector<ByteRange>& ranges : bad) {
    EXPECT_EQ(file->KeepOnly(ranges).code(), Status::Code::kInvalid) << ranges.back().offset;
  }
  uint8_t record[100];
  ASSERT_TRUE(file->Read(2, record).ok());
  EXPECT_EQ(std::string(reinterpret_cast<char*>(record), 100), Numbered(200).substr(100, 100))
      << "the whole record is still kept";
}

}  // namespace
}  // namespace torv::testing
