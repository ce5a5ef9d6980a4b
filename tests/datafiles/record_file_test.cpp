// RecordFile: records by number, only whole records inside the file, and the block cache giving
// the file's own bytes in any order of reading.
#include "datafiles/record_file.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/datafiles/datafiles_fixture.h"

namespace torv::testing {
namespace {

std::string Numbered(size_t bytes) {
  std::string content(bytes, '\0');
  for (size_t i = 0; i < bytes; ++i) content[i] = static_cast<char>(i * 7 + i / 251);
  return content;
}

std::unique_ptr<RecordFile> OpenOver(FileSystem& files, int length) {
  std::unique_ptr<RecordFile> file;
  EXPECT_TRUE(RecordFile::Open(files, "F", length, &file).ok());
  return file;
}

TEST(RecordFile, OnlyWholeRecordsInsideTheFileAreRead) {
  MemoryFileSystem memory;
  memory.files()["F"] = Numbered(25);
  std::unique_ptr<RecordFile> file = OpenOver(memory, 10);
  EXPECT_EQ(file->RecordCount(), 2);
  uint8_t record[10];
  ASSERT_TRUE(file->Read(2, record).ok());
  EXPECT_EQ(std::string(reinterpret_cast<char*>(record), 10), Numbered(25).substr(10, 10));
  for (int64_t number : {int64_t{0}, int64_t{-1}, int64_t{3}, int64_t{1} << 60}) {
    EXPECT_EQ(file->Read(number, record).code(), Status::Code::kInvalid) << number;
  }
  uint8_t bytes[6];
  EXPECT_TRUE(file->ReadBytes(19, 6, bytes).ok());
  EXPECT_EQ(file->ReadBytes(20, 6, bytes).code(), Status::Code::kInvalid);
}

TEST(RecordFile, MissingFileIsNotFoundAndFailingReadIsIoError) {
  MemoryFileSystem memory;
  std::unique_ptr<RecordFile> file;
  EXPECT_EQ(RecordFile::Open(memory, "F", 10, &file).code(), Status::Code::kNotFound);
  memory.files()["F"] = Numbered(100);
  ReadFailingFileSystem failing(memory);
  failing.fail_from["F"] = 50;
  file = OpenOver(failing, 10);
  uint8_t record[10];
  EXPECT_TRUE(file->Read(1, record).ok());
  EXPECT_EQ(file->Read(6, record).code(), Status::Code::kIoError);
}

TEST(RecordFile, CachedReadsInAnyOrderGiveTheFileBytes) {
  MemoryFileSystem memory;
  const std::string content = Numbered(3 * RecordFile::kBlockBytes + 1234);
  memory.files()["F"] = content;
  for (int length : {2, 10, 12, 100, 5000}) {
    SCOPED_TRACE(length);
    std::unique_ptr<RecordFile> file = OpenOver(memory, length);
    std::vector<int64_t> order;
    for (int64_t r = 1; r <= file->RecordCount(); ++r) order.push_back(r);
    for (int64_t r = file->RecordCount(); r >= 1; --r) order.push_back(r);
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
  }
}

class CountingFile : public RandomAccessFile {
 public:
  CountingFile(std::string bytes, int* reads, size_t* bytes_read = nullptr)
      : bytes_(std::move(bytes)), reads_(reads), bytes_read_(bytes_read) {}
  Status Read(uint64_t offset, size_t n, uint8_t* dst, size_t* got) override {
    ++*reads_;
    if (bytes_read_ != nullptr) *bytes_read_ += n;
    *got = offset >= bytes_.size() ? 0 : std::min(n, static_cast<size_t>(bytes_.size() - offset));
    std::copy_n(bytes_.data() + offset, *got, dst);
    return Status::Ok();
  }
  uint64_t Size() const override { return bytes_.size(); }

 private:
  std::string bytes_;
  int* reads_;
  size_t* bytes_read_;
};

TEST(RecordFile, RunOfNeighbouringRecordsReadsTheFileBlockByBlock) {
  const std::string content = Numbered(10 * RecordFile::kBlockBytes);
  // The run's first two records are read on their own; the blocks then start at the third.
  const int blocks_per_run = 10 + 3;
  int reads = 0;
  RecordFile file(std::make_unique<CountingFile>(content, &reads), 10);
  uint8_t record[10];
  for (int64_t r = 1; r <= file.RecordCount(); ++r) ASSERT_TRUE(file.Read(r, record).ok());
  EXPECT_LE(reads, blocks_per_run);
  reads = 0;
  for (int64_t r = file.RecordCount(); r >= 1; --r) ASSERT_TRUE(file.Read(r, record).ok());
  EXPECT_LE(reads, blocks_per_run + 1);
  reads = 0;
  for (int64_t r : {500, 3000, 17, 4000}) ASSERT_TRUE(file.Read(r, record).ok());
  EXPECT_EQ(reads, 4) << "a read elsewhere reads its own record";
}

TEST(RecordFile, ALonePairOfNeighboursReadsJustTheirRecords) {
  int reads = 0;
  size_t bytes_read = 0;
  RecordFile file(
      std::make_unique<CountingFile>(Numbered(4 * RecordFile::kBlockBytes), &reads, &bytes_read),
      100);
  uint8_t record[100];
  for (int64_t r : {40, 41, 90, 91, 20, 19}) ASSERT_TRUE(file.Read(r, record).ok());
  EXPECT_EQ(bytes_read, 6u * 100u) << "no block is read for a record and its neighbour";
  EXPECT_EQ(reads, 6);
}

}  // namespace
}  // namespace torv::testing
