// OpenReferenceFile and the first-reference table: chains, the reading of records in both
// layouts, and the malformed files that end the task with every file closed.
#include <gtest/gtest.h>

#include <random>

#include "bench/literal_reference_table.h"
#include "datafiles/database_files.h"
#include "datafiles/first_reference_table.h"
#include "tests/datafiles/datafiles_fixture.h"

namespace torv::testing {
namespace {

using dbwriter::Database;
using dbwriter::DatabaseBytes;
using dbwriter::PutI16;
using dbwriter::Reference;

// Five persons; person 2 has references in records 3, 7 and 12.
Database ChainDatabase() {
  Database db;
  for (int p = 1; p <= 5; ++p) db.AddPerson({.surname = "P" + std::to_string(p)});
  db.index.persons = {1, 2, 3, 4, 5};
  const int16_t owners[] = {2, 1, 3, 4, 2, 5, 1, 3, 4, 2};  // records 3 to 12
  for (int16_t owner : owners) {
    // No chain is given here: the encoding links the records of one person, which the tests below
    // see as -7, -12 and 2 for person 2.
    db.reference.references.push_back({.person = owner, .second_number = owner});
  }
  return db;
}

// The checks, then the REFERENCE file opened and its chains read, as the print task runs them.
Status CheckAndOpen(DataFixture& f) {
  // The braced list runs its three calls from left to right before the loop looks at the first
  // status; the loop then returns the earliest failure. ReadReferenceChains stands outside the
  // list, so it runs only when the three have succeeded.
  for (Status status : {CheckNameFile(f.files), CheckReferenceFile(f.files, &f.report),
                        OpenReferenceFile(f.files)}) {
    if (!status.ok()) return status;
  }
  return ReadReferenceChains(f.files, f.report);
}

// Records count from 1 and take 10 bytes, so record 7 starts at byte 60. The chain field is at the
// start of the record, so this is also its offset.
size_t ReferenceOffset(int record) { return static_cast<size_t>(record - 1) * 10; }

TEST(ReferenceFile, ChainLeadsFromTheFirstRecordThroughTheLaterOnes) {
  DataFixture f;
  f.Store(ChainDatabase());
  ASSERT_TRUE(CheckAndOpen(f).ok());
  // Five persons need seven entries: index 0 is unused and stays 0, and the last one is for the
  // number after the last person.
  ASSERT_EQ(f.files.FirstReferenceTable.size(), 7u);
  EXPECT_EQ(f.files.FirstReferenceTable, (std::vector<int32_t>{0, 4, 3, 5, 6, 8, 0}));

  std::vector<int32_t> walked;
  std::vector<int16_t> chains;
  // Follows the links of person 2. A negative chain is the next record's number with its sign
  // changed, and the reader takes it in that form; a positive one is the person's number and ends
  // the chain. The walk goes 3, -7, -12 and stops at chain 2.
  for (int32_t r = f.files.FirstReferenceTable[2]; r != 0;) {
    ReferenceRecord record;
    ASSERT_TRUE(ReadReferenceRecord(f.files, f.report, r, &record).ok());
    walked.push_back(r < 0 ? -r : r);
    chains.push_back(record.chain);
    r = record.chain < 0 ? record.chain : 0;
  }
  EXPECT_EQ(walked, (std::vector<int32_t>{3, 7, 12}));
  EXPECT_EQ(chains, (std::vector<int16_t>{-7, -12, 2}));
}

TEST(ReferenceFile, RecordCountOfZeroLeavesEveryPersonWithoutReference) {
  DataFixture f;
  Database db = ChainDatabase();
  // The ten records stay in the file; the count in the header alone decides that none is read.
  db.reference.record_count = 0;
  f.Store(db);
  ASSERT_TRUE(CheckAndOpen(f).ok());
  EXPECT_EQ(f.files.FirstReferenceTable, std::vector<int32_t>(7, 0));
}

TEST(ReferenceFile, ChainMayEndWithThePersonAfterTheLast) {
  DataFixture f;
  Database db = ChainDatabase();
  // Becomes record 13, after the ten records 3 to 12, and belongs to person 6 in a database of
  // five.
  db.reference.references.push_back({.person = 6});
  f.Store(db);
  ASSERT_TRUE(CheckAndOpen(f).ok());
  EXPECT_EQ(f.files.FirstReferenceTable[6], 13);
}

TEST(ReferenceFile, RecordsOfBothLayoutsAreDecoded) {
  DataFixture f;
  Database db = ChainDatabase();
  db.reference.references[0] = {
      .person = 2, .offset2 = -3, .offset4 = 4, .first_number = -5, .second_number = 306};
  f.Store(db);
  ASSERT_TRUE(CheckAndOpen(f).ok());
  ReferenceRecord a;
  // Asks with the negative number, the form a link has, and gets record 3.
  ASSERT_TRUE(ReadReferenceRecord(f.files, f.report, -3, &a).ok());
  EXPECT_EQ(a.chain, -7);
  EXPECT_EQ(a.offset2, -3);
  EXPECT_EQ(a.offset4, 4);
  EXPECT_EQ(a.first_number, -5);
  EXPECT_EQ(a.second_number, 306);

  // A second fixture, because the report type in the header selects the layout: with type 4 the
  // record holds the chain and an ancestor number in place of the four small fields.
  DataFixture charts;
  db.reference.report_type = 4;
  db.reference.references[0].AncestorNumber = -100;
  charts.Store(db);
  ASSERT_TRUE(CheckAndOpen(charts).ok());
  ReferenceRecord b;
  ASSERT_TRUE(ReadReferenceRecord(charts.files, charts.report, 3, &b).ok());
  EXPECT_EQ(b.chain, -7);
  EXPECT_EQ(b.ancestor_number, -100);
  // 100 lies between 2^6 = 64 and 2^7 = 128, hence generation 6; the minus sign does not count.
  EXPECT_EQ(AncestorGeneration(b.ancestor_number), 6);
}

// A malformed chain is found while the table is built: the invalid-file message, and no walk
// along it ever starts.
TEST(ReferenceFile, MalformedChainsEndTheTaskWithTheInvalidFileMessage) {
  struct ChainCase {
    const char* fault;
    int record;
    int16_t chain;
  };
  // Sound links lead to a later record, at most 12 here, which rules out -3, -7, -2, -13 and -200
  // in their places. -32768 has no positive counterpart in 16 bits, so its sign must be changed in
  // a wider type. A chain's end must name a person from 1 to 6, which rules out 0 and 7.
  const ChainCase cases[] = {
      {"link to an earlier record", 7, -3},
      {"link to itself", 7, -7},
      {"link into the header", 3, -2},
      {"link past the last reference", 7, -13},
      {"link past the end of the file", 7, -200},
      {"link to record 32768", 7, -32768},
      {"chain field of 0", 12, 0},
      {"person number past the count + 1", 12, 7},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.fault);
    DataFixture f;
    DatabaseBytes bytes = dbwriter::Encode(ChainDatabase());
    PutI16(bytes.reference, ReferenceOffset(c.record), c.chain);
    f.Store(bytes);
    EXPECT_EQ(f.MessageOf(CheckAndOpen(f)),
              (ShownMessage{24, "Invalid Report REFERENCE File...", true}));
  }
}

TEST(ReferenceFile, ReadFailureWhileBuildingEndsTheTaskWithTheOpenMessage) {
  DataFixture f;
  f.Store(ChainDatabase());
  ASSERT_TRUE(CheckNameFile(f.files).ok());
  ASSERT_TRUE(CheckReferenceFile(f.files, &f.report).ok());
  // Set after the check, which reads this file too and would otherwise fail first. The open below
  // still succeeds, so the message comes from reading the chains.
  f.file_system.fail_from["SAMPLE.REF"] = 0;
  ASSERT_TRUE(OpenReferenceFile(f.files).ok());
  EXPECT_EQ(f.MessageOf(ReadReferenceChains(f.files, f.report)),
            (ShownMessage{26, "Unable to Open SAMPLE.REF...", false}));

  DataFixture gone;
  gone.Store(ChainDatabase());
  ASSERT_TRUE(CheckNameFile(gone.files).ok());
  ASSERT_TRUE(CheckReferenceFile(gone.files, &gone.report).ok());
  // Here the file disappears between the check and the open, so the open itself fails, with the
  // same message as a failed read.
  gone.memory.files().erase("SAMPLE.REF");
  EXPECT_EQ(gone.MessageOf(OpenReferenceFile(gone.files)),
            (ShownMessage{26, "Unable to Open SAMPLE.REF...", false}));
}

TEST(ReferenceFile, RecordOutsideTheReferencesIsRefusedWhenRead) {
  DataFixture f;
  f.Store(ChainDatabase());
  ASSERT_TRUE(CheckAndOpen(f).ok());
  // The references are records 3 to 12, whatever the sign: 2 is still header and 13 is past the
  // last. -40000 does not fit in 16 bits, so it must arrive uncut to be refused for what it is.
  for (int32_t record : {0, 2, 13, -40000}) {
    SCOPED_TRACE(record);
    ReferenceRecord out;
    EXPECT_EQ(f.MessageOf(ReadReferenceRecord(f.files, f.report, record, &out)),
              (ShownMessage{24, "Invalid Report REFERENCE File...", true}));
  }
}

// Random valid files, including chains that end early and records that several chains run into:
// the one-pass build gives the table of the record-by-record loop.
TEST(FirstReferenceTable, OnePassBuildGivesTheTableOfTheLiteralLoop) {
  std::mt19937 random(20261222);
  for (int round = 0; round < 200; ++round) {
    int person_count = std::uniform_int_distribution<int>(0, 40)(random);
    int record_count = std::uniform_int_distribution<int>(0, 300)(random);
    Database db;
    // Set directly, without adding persons, since only the REFERENCE file is encoded.
    db.person_count = static_cast<int16_t>(person_count);
    for (int i = 0; i < record_count; ++i) {
      int record = i + 3;
      int last = record_count + 2;
      Reference reference;
      // The last record cannot link onward, so it always ends a chain; of the others about one in
      // three does.
      if (record < last && random() % 3 != 0) {
        // Always a later record, which keeps the file valid and free of loops. Nothing stops two
        // records from drawing the same next one, and so chains come to share a tail.
        int next = std::uniform_int_distribution<int>(record + 1, last)(random);
        reference.chain = static_cast<int16_t>(-next);
      } else {
        // Includes the number after the last person; with no persons at all the range is still
        // valid and gives 1.
        reference.chain =
            static_cast<int16_t>(std::uniform_int_distribution<int>(1, person_count + 1)(random));
      }
      db.reference.references.push_back(reference);
    }
    MemoryFileSystem memory;
    memory.files()["R"] = dbwriter::EncodeReferenceFile(db);
    // Each build reads through its own RecordFile, so neither depends on what the other has
    // loaded.
    std::unique_ptr<RecordFile> one_pass_file, literal_file;
    ASSERT_TRUE(RecordFile::Open(memory, "R", 10, kLastReferenceRecord, &one_pass_file).ok());
    ASSERT_TRUE(RecordFile::Open(memory, "R", 10, kLastReferenceRecord, &literal_file).ok());
    std::vector<int32_t> one_pass, literal;
    ASSERT_TRUE(
        BuildFirstReferenceTable(*one_pass_file, record_count, person_count, &one_pass).ok());
    ASSERT_TRUE(
        bench::LiteralFirstReferenceTable(*literal_file, record_count, person_count, &literal)
            .ok());
    ASSERT_EQ(one_pass, literal) << "round " << round;
  }
}

TEST(FirstReferenceTable, RecordCountLargerThanTheFileIsInvalid) {
  MemoryFileSystem memory;
  memory.files()["R"] = dbwriter::EncodeReferenceFile(ChainDatabase());
  std::unique_ptr<RecordFile> file;
  ASSERT_TRUE(RecordFile::Open(memory, "R", 10, kLastReferenceRecord, &file).ok());
  std::vector<int32_t> table;
  // The file has 12 records, 2 of header and 10 references; a count of 11 would need record 13.
  EXPECT_EQ(BuildFirstReferenceTable(*file, 11, 5, &table).code(), Status::Code::kInvalid);
  EXPECT_TRUE(BuildFirstReferenceTable(*file, 10, 5, &table).ok());
}

}  // namespace
}  // namespace torv::testing
