// BuildRelationshipTable: entries by RID from the lines and groups of the RELATIVE file, the
// tie-break between lines, and the malformed files that end the task.
#include "datafiles/relationship_table.h"

#include <gtest/gtest.h>

#include "datafiles/database_files.h"
#include "tests/datafiles/datafiles_fixture.h"

namespace torv::testing {
namespace {

using dbwriter::Database;
using dbwriter::DatabaseBytes;
using dbwriter::PutI16;
using dbwriter::RelativeLine;

std::pair<int, int> Relationship(const DataFixture& f, int rid) {
  // 99 is not a result expected in these tests, so a value that UnpackRelationship left unset
  // would show.
  int ancestor = 99, person = 99;
  UnpackRelationship(f.files.RelationshipTable[rid], &ancestor, &person);
  return {ancestor, person};
}

// Twelve persons whose RIDs are their numbers.
Database WithLines(std::vector<RelativeLine> lines) {
  Database db;
  for (int p = 1; p <= 12; ++p) db.AddPerson({.surname = "R"});
  db.relative.lines = std::move(lines);
  return db;
}

Status Build(DataFixture& f) {
  // The name check has to come first: the table is sized and its RIDs are limited by the person
  // count. If it fails, its own status is returned and the build is not tried.
  Status checked = CheckNameFile(f.files);
  return checked.ok() ? BuildRelationshipTable(f.files) : checked;
}

TEST(RelationshipTable, LineOfACommonAncestorGivesEachGroupItsGeneration) {
  DataFixture f;
  // A group is its generation, then its members' RIDs. The first group's generation is the
  // ancestor's for the whole line, so persons 1 to 5 share -2 and differ only in the second
  // number.
  f.Store(WithLines({{{{-2, {1}}, {-1, {2}}, {0, {3, 4}}, {1, {5}}}}, {{{0, {6}}}}}));
  ASSERT_TRUE(Build(f).ok());
  ASSERT_EQ(f.files.RelationshipTable.size(), 14u);
  EXPECT_EQ(Relationship(f, 1), std::make_pair(-2, -2));
  EXPECT_EQ(Relationship(f, 2), std::make_pair(-2, -1));
  EXPECT_EQ(Relationship(f, 3), std::make_pair(-2, 0));
  EXPECT_EQ(Relationship(f, 4), std::make_pair(-2, 0));
  EXPECT_EQ(Relationship(f, 5), std::make_pair(-2, 1));
  // The ancestor's generation without its sign is in the high byte, and generation 0 is stored as
  // 128 in the low one: 640 unpacks to (-2, 0).
  EXPECT_EQ(f.files.RelationshipTable[3], 2 * 256 + 128);
  EXPECT_EQ(f.files.RelationshipTable[6], 128) << "the subject";
  EXPECT_EQ(Relationship(f, 6), std::make_pair(0, 0));
  // An entry of 0 means no relationship, and it stays distinct from the subject, whose (0, 0) is
  // stored as 128.
  EXPECT_EQ(f.files.RelationshipTable[7], 0) << "a person not listed";
  EXPECT_EQ(f.files.relative, nullptr) << "the RELATIVE file is closed after the build";
}

TEST(RelationshipTable, FirstRelationshipMetIsKeptButADirectOneAlwaysReplacesIt) {
  DataFixture f;
  f.Store(WithLines({
      {{{-2, {}}, {0, {5}}}},     // A = 2: 5 at g = 0 first
      {{{-3, {}}, {0, {5, 6}}}},  // A = 3: 5 again, kept as (-2, 0)
      {{{-1, {7}}, {1, {6}}}},    // a direct member 7; 6 stays (-3, 0)
      {{{-4, {7}}}},              // the last direct one wins
      {{{-2, {8}}, {-1, {}}}},    // an empty last group
      {{{-5, {9}}}},
      {{{-5, {}}, {-5, {9}}}},  // later direct group in another line: replaces again
  }));
  ASSERT_TRUE(Build(f).ok());
  EXPECT_EQ(Relationship(f, 5), std::make_pair(-2, 0));
  // Person 6 is met again at (-1, 1), a nearer ancestor, but neither meeting is direct, so the
  // first one stays.
  EXPECT_EQ(Relationship(f, 6), std::make_pair(-3, 0));
  // Person 7 is in the first group of two lines, direct both times, so (-4, -4) replaces (-1, -1).
  EXPECT_EQ(Relationship(f, 7), std::make_pair(-4, -4));
  EXPECT_EQ(Relationship(f, 8), std::make_pair(-2, -2));
  EXPECT_EQ(Relationship(f, 9), std::make_pair(-5, -5));
}

TEST(RelationshipTable, EmptyGroupPassesOnToTheNextGroup) {
  DataFixture f;
  f.Store(WithLines({{{{-1, {}}, {0, {4}}, {1, {}}, {2, {5}}}}}));
  ASSERT_TRUE(Build(f).ok());
  EXPECT_EQ(Relationship(f, 4), std::make_pair(-1, 0));
  EXPECT_EQ(Relationship(f, 5), std::make_pair(-1, 2));
}

TEST(RelationshipTable, LastLineIndexOfZeroReadsOnlyTheFirstLine) {
  DataFixture f;
  Database db = WithLines({{{{0, {1}}}}, {{{-1, {2}}}}});
  // The field is the index of the last line, counted from 0, and not a count: 0 still means one
  // line. Person 2, in the second line, therefore keeps entry 0.
  db.relative.last_line = 0;
  f.Store(db);
  ASSERT_TRUE(Build(f).ok());
  EXPECT_EQ(f.files.RelationshipTable[1], 128);
  EXPECT_EQ(f.files.RelationshipTable[2], 0);
}

// SmallDatabase's RELATIVE records: 3 and 4 the lines, 5 a group with member 6, 7 a group
// (g = -1) with members 8 and 9, 10 a group (g = 0) with member 11.
size_t At(int record, int offset) { return static_cast<size_t>(record - 1) * 12 + offset; }

TEST(RelationshipTable, MalformedFilesEndTheTaskWithTheInvalidFileMessage) {
  struct MalformedCase {
    const char* fault;
    size_t offset;
    int16_t value;
  };
  // As the cases show, a group has its generation at offset 2, the next group at 6 and its
  // members' extent at 8; a member has its RID at 4, a line its first group at 10. At(10, 6) is 9
  // * 12 + 6 = 114. Groups must lead forward and belong to one line only. A generation of -128 is
  // refused because 128 * 256 = 32768 no longer fits in a 16-bit entry.
  const MalformedCase cases[] = {
      {"group chain back to itself", At(5, 6), 5},
      {"group chain back to an earlier group", At(10, 6), 7},
      {"next group past the end of the file", At(10, 6), 500},
      {"first group number 0", At(3, 10), 0},
      {"first group number negative", At(4, 10), -7},
      {"first group past the end of the file", At(4, 10), 300},
      {"members past the end of the file", At(10, 8), 2},
      {"RID past the person count + 1", At(6, 4), 5},
      {"negative RID", At(9, 4), -1},
      {"generation beyond 127", At(7, 2), -128},
      {"last line index beyond the lines", At(2, 8), 20},
      {"a second line through the first line's group", At(4, 10), 5},
      {"next group is the header record", At(10, 6), 1},
  };
  // Builds the undamaged file first, so that the failures below can be put down to the one changed
  // value.
  DataFixture sound;
  sound.Store(SmallDatabase());
  ASSERT_TRUE(Build(sound).ok());
  EXPECT_EQ(Relationship(sound, 1), std::make_pair(-1, -1));
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.fault);
    DataFixture f;
    DatabaseBytes bytes = dbwriter::Encode(SmallDatabase());
    PutI16(bytes.relative, c.offset, c.value);
    f.Store(bytes);
    EXPECT_EQ(f.MessageOf(Build(f)), (ShownMessage{27, "Invalid RELATIVE File...", false}));
  }
}

TEST(RelationshipTable, RidOfThePersonAfterTheLastIsAccepted) {
  DataFixture f;
  DatabaseBytes bytes = dbwriter::Encode(SmallDatabase());
  // With three persons, 4 is the last RID accepted; the value 5 in the same field is refused
  // above.
  PutI16(bytes.relative, At(6, 4), 4);
  f.Store(bytes);
  ASSERT_TRUE(Build(f).ok());
  EXPECT_EQ(f.files.RelationshipTable[4], 128);
}

TEST(RelationshipTable, CheckFailureEndsTheBuildWithItsMessage) {
  DataFixture f;
  f.Store(SmallDatabase());
  // Only the RELATIVE file fails, so the name check in Build still passes and the message comes
  // from the build.
  f.file_system.fail_from["SAMPLE.REL"] = 0;
  EXPECT_EQ(f.MessageOf(Build(f)), (ShownMessage{25, "Unable to Open RELATIVE File...", false}));
}

}  // namespace
}  // namespace torv::testing
