// Every person's marriages as the MISC file's spouse fields name them: from either field, in
// record order, a spouse number outside the persons naming no one, a tail shorter than a record
// no marriage, and a failing read the open-failure message.
#include "datafiles/spouse_marriages.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/datafiles/datafiles_fixture.h"

namespace torv::testing {
namespace {

std::vector<int16_t> MarriagesOf(const SpouseMarriages& table, int person) {
  std::span<const int16_t> marriages = table.Of(person);
  return {marriages.begin(), marriages.end()};
}

TEST(SpouseMarriages, EveryMarriageThatNamesAPersonInRecordOrder) {
  dbwriter::Database db;
  for (int p = 1; p <= 4; ++p) db.AddPerson({.surname = "S"});
  db.marriages = {{1, 2}, {3, 2}, {2, 2}, {0, 4}, {4, 300}, {-5, 1}};
  dbwriter::DatabaseBytes bytes = dbwriter::Encode(db);
  dbwriter::PutI16(bytes.misc, 50 * 7 + 4, 3);  // a seventh record cut after its first spouse
  DataFixture f;
  f.Store(bytes);
  ASSERT_TRUE(CheckNameFile(f.files).ok());
  ASSERT_TRUE(CheckMiscFile(f.files).ok());
  SpouseMarriages table;
  ASSERT_TRUE(SpouseMarriages::Read(f.files, &table).ok());
  EXPECT_EQ(MarriagesOf(table, 1), (std::vector<int16_t>{1, 6}));
  EXPECT_EQ(MarriagesOf(table, 2), (std::vector<int16_t>{1, 2, 3}));
  EXPECT_EQ(MarriagesOf(table, 3), (std::vector<int16_t>{2}));
  EXPECT_EQ(MarriagesOf(table, 4), (std::vector<int16_t>{4, 5}));
  for (int outside : {-5, 0, 5, 300}) EXPECT_TRUE(table.Of(outside).empty()) << outside;
}

TEST(SpouseMarriages, AFailingReadGivesTheOpenFailureMessage) {
  dbwriter::Database db;
  for (int p = 1; p <= 2; ++p) db.AddPerson({.surname = "S"});
  for (int m = 1; m <= 100; ++m) db.AddMarriage(1, 2);
  DataFixture f;
  f.Store(db);
  f.file_system.fail_from["SAMPLE.MSC"] = 99 * 50;
  ASSERT_TRUE(CheckNameFile(f.files).ok());
  ASSERT_TRUE(CheckMiscFile(f.files).ok());
  SpouseMarriages table;
  Status read = SpouseMarriages::Read(f.files, &table);
  EXPECT_EQ(f.MessageOf(read), (ShownMessage{22, "Unable to open file SAMPLE.MSC...", false}));
  EXPECT_EQ(read.code(), Status::Code::kIoError);
}

}  // namespace
}  // namespace torv::testing
