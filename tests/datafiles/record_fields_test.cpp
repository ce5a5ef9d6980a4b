// Record layouts as field tables: each kind of field decodes its bytes, and a record read from a
// file that keeps only the table's bytes decodes the same as the whole record, copied out or in
// place from the packed kept bytes.
#include "datafiles/record_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_system.h"

namespace torv::testing {
namespace {

struct Sample {
  int16_t count = 0;
  uint8_t kind = 0;
  std::array<char, 4> text{};
  uint8_t inside_text = 0;
  double ancestor_number = 0;
  int16_t last = 0;
};

// Out of order, one field inside another and two that touch.
constexpr RecordField<Sample> kSampleFields[] = {
    Field<&Sample::count>(8),
    Field<&Sample::kind>(10),
    Field<&Sample::text>(0),
    Field<&Sample::inside_text>(2),
    Field<&Sample::ancestor_number>(11),
    Field<&Sample::last>(30),
};

constexpr auto kKeptSample = KeepFields<32>(kSampleFields);
constexpr auto kPackedSampleFields = kKeptSample.packed;

TEST(RecordFields, KeptRangesJoinTheFieldsThatTouchOrOverlap) {
  std::vector<std::pair<int, int>> ranges;
  for (ByteRange range : kKeptSample.ranges()) {
    ranges.emplace_back(range.offset, range.length);
  }
  EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, 4}, {8, 11}, {30, 2}}));
}

TEST(RecordFields, EachFieldDecodesItsBytesAndTheKeptBytesSuffice) {
  std::string record(32, '\x55');
  record.replace(0, 4, "Ab\xe9z");
  record.replace(8, 3, "\xfe\xff\x07");                         // -2, then 7
  record.replace(11, 8, std::string("\0\0\0\0\0\0\0\x81", 8));  // 1.0
  record.replace(30, 2, "\x34\x12");
  MemoryFileSystem memory;
  memory.files()["F"] = record + record;
  std::unique_ptr<RecordFile> file;
  ASSERT_TRUE(RecordFile::Open(memory, "F", 32, 2, &file).ok());
  ASSERT_TRUE(file->KeepOnly(kKeptSample.ranges()).ok());
  uint8_t kept[32];
  ASSERT_TRUE(file->Read(2, kept).ok());
  const uint8_t* packed = nullptr;
  ASSERT_TRUE(file->View(2, &packed).ok());

  const uint8_t* whole = reinterpret_cast<const uint8_t*>(record.data());
  for (const Sample& sample :
       {DecodeFields<Sample>(kSampleFields, whole), DecodeFields<Sample>(kSampleFields, kept),
        DecodeRecord<kPackedSampleFields>(packed)}) {
    EXPECT_EQ(sample.count, -2);
    EXPECT_EQ(sample.kind, 7);
    EXPECT_EQ(std::string(sample.text.data(), 4), "Ab\xe9z");
    EXPECT_EQ(sample.inside_text, 0xe9);
    EXPECT_EQ(sample.ancestor_number, 1.0);
    EXPECT_EQ(sample.last, 0x1234);
  }
}

}  // namespace
}  // namespace torv::testing
