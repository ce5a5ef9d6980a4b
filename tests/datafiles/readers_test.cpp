// The readers used while the index is printed: NAME, MISC and INDEX records by number, and the
// messages for a record that is missing, out of range or unreadable.
#include <gtest/gtest.h>

#include "datafiles/database_files.h"
#include "tests/datafiles/datafiles_fixture.h"

namespace torv::testing {
namespace {

using dbwriter::Database;
using dbwriter::DatabaseBytes;
using dbwriter::PutI16;

// Stops at the first check that fails. The tests assert its result before they read, so a fault
// planted for a reader has to be one that these three checks let through; otherwise the test ends
// here and the reader is never tried.
bool CheckDatabase(DataFixture& f) {
  return CheckNameFile(f.files).ok() && CheckIndexFile(f.files).ok() && CheckMiscFile(f.files).ok();
}

TEST(Readers, NameRecordFieldsAreDecodedByOffset) {
  DataFixture f;
  Database db = SmallDatabase();
  // persons counts from 0 and the readers from 1, so persons[1] is the record read below as person
  // 2.
  db.persons[1].birth_month_day = -1;
  // 0xF0 has its top bit set: decoded through a signed byte it would come out as -16 and miss the
  // comparison below.
  db.persons[1].date_marks = 0xF0;
  f.Store(db);
  ASSERT_TRUE(CheckDatabase(f));
  NameRecord mary;
  ASSERT_TRUE(ReadNameRecord(f.files, 2, &mary).ok());
  EXPECT_EQ(mary.RID, 1);
  EXPECT_EQ(mary.marriage, 1);
  EXPECT_EQ(mary.date_marks, 0xF0);
  EXPECT_EQ(mary.flags, 0);
  EXPECT_EQ(mary.sex, 'F');
  EXPECT_EQ(mary.birth_year, 1852);
  EXPECT_EQ(mary.birth_month_day, -1);
  EXPECT_EQ(mary.death_year, 1920);
  EXPECT_EQ(mary.death_month_day, 1225);
  // Text fields keep their padding: 5 letters and 15 blanks make the 20 of the surname, 4 and 26
  // the 30 of the given names.
  EXPECT_EQ(FieldText(mary.surname), "Brown" + std::string(15, ' '));
  EXPECT_EQ(FieldText(mary.given_names), "Mary" + std::string(26, ' '));
  NameRecord ann;
  ASSERT_TRUE(ReadNameRecord(f.files, 3, &ann).ok());
  EXPECT_EQ(ann.flags, dbwriter::kNoMarriedName);
  EXPECT_EQ(ann.marriage, 0);
}

TEST(Readers, MarriageAndIndexEntriesInStoredOrder) {
  DataFixture f;
  f.Store(SmallDatabase());
  ASSERT_TRUE(CheckDatabase(f));
  MiscMarriageRecord marriage;
  ASSERT_TRUE(ReadMarriageRecord(f.files, 1, &marriage).ok());
  EXPECT_EQ(marriage.first_spouse, 1);
  EXPECT_EQ(marriage.second_spouse, 2);
  std::vector<int> persons;
  for (int entry = 1; entry <= f.files.entry_count; ++entry) {
    int person = 0;
    ASSERT_TRUE(ReadIndexEntry(f.files, entry, &person).ok());
    persons.push_back(person);
  }
  // The index has its own order: entry 1 leads to person 2, so an entry number must not be taken
  // for a person number.
  EXPECT_EQ(persons, (std::vector<int>{2, 1, 3}));
}

struct ReaderCase {
  const char* fault;
  // Called twice for a case, before and after encoding, so it must give the same result when
  // repeated.
  std::function<void(Database&, DatabaseBytes&)> damage;
  std::function<Status(DataFixture&)> read;
  int column;
  std::string text;
  // True in the table below just for the two MISC cases.
  bool blanked_after_key;
};

// This helper and the two after it drop what was read, since the cases compare only the status.
Status ReadName(DataFixture& f, int person) {
  NameRecord record;
  return ReadNameRecord(f.files, person, &record);
}
Status ReadMarriage(DataFixture& f, int marriage) {
  MiscMarriageRecord record;
  return ReadMarriageRecord(f.files, marriage, &record);
}
Status ReadEntry(DataFixture& f, int entry) {
  int person = 0;
  return ReadIndexEntry(f.files, entry, &person);
}

TEST(Readers, RecordsOutsideTheirFileGiveTheInvalidFileMessage) {
  // SmallDatabase has three persons, one marriage and three index entries, so 4, 2 and 4 are the
  // first numbers outside. The first case raises the count to 4 without adding a record: number 4
  // then passes the count and fails at the end of the file, whereas the third case fails at the
  // count itself.
  const ReaderCase cases[] = {
      {"NAME record past the end of the file",
       [](Database& db, DatabaseBytes&) { db.person_count = 4; },
       [](DataFixture& f) { return ReadName(f, 4); }, 30, "Invalid NAME File...", false},
      {"person 0", [](Database&, DatabaseBytes&) {}, [](DataFixture& f) { return ReadName(f, 0); },
       30, "Invalid NAME File...", false},
      {"person past the count", [](Database&, DatabaseBytes&) {},
       [](DataFixture& f) { return ReadName(f, 4); }, 30, "Invalid NAME File...", false},
      {"MISC record past the end of the file", [](Database&, DatabaseBytes&) {},
       [](DataFixture& f) { return ReadMarriage(f, 2); }, 30, "Invalid MISC File...", true},
      {"marriage 0", [](Database&, DatabaseBytes&) {},
       [](DataFixture& f) { return ReadMarriage(f, 0); }, 30, "Invalid MISC File...", true},
      {"INDEX entry holding person 0",
       [](Database&, DatabaseBytes& b) { PutI16(b.index, 14 + 6 + 2, 0); },
       [](DataFixture& f) { return ReadEntry(f, 2); }, 30, "Invalid INDEX File...", false},
      {"INDEX entry holding a person past the count",
       [](Database&, DatabaseBytes& b) { PutI16(b.index, 14 + 6, 4); },
       [](DataFixture& f) { return ReadEntry(f, 1); }, 30, "Invalid INDEX File...", false},
      {"INDEX entry past the count", [](Database&, DatabaseBytes&) {},
       [](DataFixture& f) { return ReadEntry(f, 4); }, 30, "Invalid INDEX File...", false},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.fault);
    DataFixture f;
    Database db = SmallDatabase();
    DatabaseBytes unused;
    c.damage(db, unused);
    DatabaseBytes bytes = dbwriter::Encode(db);
    // Changes to bytes must come after Encode, or the encoding would not contain them; changes to
    // db had to come before it.
    c.damage(db, bytes);
    f.Store(bytes);
    ASSERT_TRUE(CheckDatabase(f));
    EXPECT_EQ(f.MessageOf(c.read(f)), (ShownMessage{c.column, c.text, c.blanked_after_key}));
  }
}

// Each file fails its reads from the record asked for on; its header still reads. The file
// system's reason, which the message line has no room for, stays in the status.
TEST(Readers, FailingReadsGiveTheOpenFailureMessageAndKeepTheirReason) {
  Database db;
  for (int p = 1; p <= 60; ++p) db.AddPerson({.surname = "S"});
  for (int m = 1; m <= 100; ++m) db.AddMarriage(1, 2);
  // Keeps the entries within persons 1 to 60: e = 59 gives 60 and e = 60 gives 1 again. Entry 2400
  // (e = 2399) holds person 60, a valid number, so only the failing read can refuse it.
  for (int e = 0; e < 2500; ++e) db.index.persons.push_back(static_cast<int16_t>(e % 60 + 1));
  struct FailingCase {
    const char* file;
    uint64_t failing_offset;
    std::function<Status(DataFixture&)> read;
    int column;
    std::string text;
  };
  // Person 59 starts at byte 59 * 100 = 5900, as one 100-byte header record stands before person
  // 1; marriage 99 starts at 99 * 50 = 4950 in the same way.
  const FailingCase cases[] = {
      {"SAMPLE.NAM", 59 * 100, [](DataFixture& f) { return ReadName(f, 59); }, 25,
       "Unable to open file SAMPLE.NAM..."},
      {"SAMPLE.MSC", 99 * 50, [](DataFixture& f) { return ReadMarriage(f, 99); }, 22,
       "Unable to open file SAMPLE.MSC..."},
      {"SAMPLE.NDX", 14 + 2 * 2399, [](DataFixture& f) { return ReadEntry(f, 2400); }, 23,
       "Unable to Open File SAMPLE.NDX..."},
  };
  for (const FailingCase& c : cases) {
    SCOPED_TRACE(c.file);
    DataFixture f;
    f.Store(db);
    f.file_system.fail_from[c.file] = c.failing_offset;
    // Passes although the failure is already set, because what the checks read lies before the
    // failing offset.
    ASSERT_TRUE(CheckDatabase(f));
    Status read = c.read(f);
    EXPECT_EQ(f.MessageOf(read), (ShownMessage{c.column, c.text, false}));
    EXPECT_EQ(read.code(), Status::Code::kIoError);
    EXPECT_EQ(read.cause(), "read failed");
  }
}

TEST(Readers, FileNameInAMessageIsTheStoredName) {
  DataFixture f;
  f.Store(SmallDatabase());
  // The two blanks at the end are part of the stored name. The message repeats them, while the
  // cause below names the file without them.
  f.suite.FileNames[slot::kNameFile] = "MISSING.NAM  ";
  Status checked = CheckNameFile(f.files);
  EXPECT_EQ(f.MessageOf(checked),
            (ShownMessage{25, "Unable to open file MISSING.NAM  ...", false}));
  EXPECT_EQ(checked.code(), Status::Code::kNotFound);
  EXPECT_EQ(checked.cause(), "file MISSING.NAM does not exist");
}

}  // namespace
}  // namespace torv::testing
