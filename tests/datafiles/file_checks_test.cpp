// The checks of the five files: what each keeps when it passes, and every failure with its text,
// column and whether the message line is blanked after the key.
#include <gtest/gtest.h>

#include <functional>

#include "datafiles/database_files.h"
#include "tests/datafiles/datafiles_fixture.h"

namespace torv::testing {
namespace {

using dbwriter::DatabaseBytes;
using dbwriter::PutByte;
using dbwriter::PutI16;

// Picks the check that RunCheck applies after the NAME check, so that a table of cases can name it
// as data.
enum class Check { kName, kIndex, kMisc, kReference, kRelative };

// Runs the NAME check and then the check under test (which needs the NAME stamp).
Status RunCheck(DataFixture& f, Check check) {
  // When NAME itself is under test its status is the result, so a failure must not be reported
  // here as a broken precondition.
  if (check == Check::kName) return CheckNameFile(f.files);
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this function
  // returns a Status.
  EXPECT_TRUE(CheckNameFile(f.files).ok());
  switch (check) {
    case Check::kIndex:
      return CheckIndexFile(f.files);
    case Check::kMisc:
      return CheckMiscFile(f.files);
    case Check::kReference:
      return CheckReferenceFile(f.files, &f.report);
    case Check::kRelative:
      return CheckRelativeFile(f.files);
    case Check::kName:
      break;
  }
  // Not reached by a valid Check: kName has returned above and the other cases return from the
  // switch.
  return Status::Ok();
}

// One way to spoil the sample database and the message it must give. The damage function gets the
// encoded bytes, for wrong content, and the fixture, for a file that is missing or cannot be read;
// a case changes one of the two. The column, text and blanking flag are compared together as a
// ShownMessage.
struct FailureCase {
  const char* fault;
  std::function<void(DatabaseBytes&, DataFixture&)> damage;
  Check check;
  int column;
  std::string text;
  bool blanked_after_key;
};

// Each case spoils one thing in an otherwise valid database. The sample's INDEX has three keys, so
// its header takes 14 + 2 * 3 = 20 bytes and its size byte is 0x94 with the married-name flag. The
// cases put in an odd size (0x95 is 21), one below 14, one above the 28 of seven keys, and a file
// cut to 17 bytes. The counts are set one too high: 4 entries where there are 3, and 5 references
// where there are 4.
TEST(FileChecks, EachFailureGivesItsMessage) {
  const FailureCase cases[] = {
      {"NAME missing", [](DatabaseBytes&, DataFixture& f) { f.memory.files().erase("SAMPLE.NAM"); },
       Check::kName, 25, "Unable to open file SAMPLE.NAM...", false},
      {"NAME unreadable",
       [](DatabaseBytes&, DataFixture& f) { f.file_system.fail_from["SAMPLE.NAM"] = 0; },
       Check::kName, 25, "Unable to open file SAMPLE.NAM...", false},
      {"NAME kind byte", [](DatabaseBytes& b, DataFixture&) { PutByte(b.name, 0, 'n'); },
       Check::kName, 30, "Invalid NAME File...", false},
      {"NAME shorter than its header", [](DatabaseBytes& b, DataFixture&) { b.name.resize(99); },
       Check::kName, 30, "Invalid NAME File...", false},
      {"NAME negative person count", [](DatabaseBytes& b, DataFixture&) { PutI16(b.name, 3, -2); },
       Check::kName, 30, "Invalid NAME File...", false},
      {"MISC missing", [](DatabaseBytes&, DataFixture& f) { f.memory.files().erase("SAMPLE.MSC"); },
       Check::kMisc, 22, "Unable to open file SAMPLE.MSC...", false},
      {"MISC kind byte", [](DatabaseBytes& b, DataFixture&) { PutByte(b.misc, 0, 'N'); },
       Check::kMisc, 30, "Invalid MISC File...", true},
      {"MISC stamp", [](DatabaseBytes& b, DataFixture&) { PutByte(b.misc, 10, 0); }, Check::kMisc,
       25, "Unmatched NAME & MISC Files...", false},
      {"INDEX missing",
       [](DatabaseBytes&, DataFixture& f) { f.memory.files().erase("SAMPLE.NDX"); }, Check::kIndex,
       23, "Unable to Open File SAMPLE.NDX...", false},
      {"INDEX unreadable",
       [](DatabaseBytes&, DataFixture& f) { f.file_system.fail_from["SAMPLE.NDX"] = 0; },
       Check::kIndex, 23, "Unable to Open File SAMPLE.NDX...", false},
      {"INDEX kind byte", [](DatabaseBytes& b, DataFixture&) { PutByte(b.index, 0, 'x'); },
       Check::kIndex, 30, "Invalid INDEX File...", false},
      {"INDEX stamp, one byte", [](DatabaseBytes& b, DataFixture&) { PutByte(b.index, 7, 1); },
       Check::kIndex, 25, "Unmatched NAME & INDEX Files...", false},
      {"INDEX odd header size", [](DatabaseBytes& b, DataFixture&) { PutByte(b.index, 1, 0x95); },
       Check::kIndex, 30, "Invalid INDEX File...", false},
      {"INDEX header size 12", [](DatabaseBytes& b, DataFixture&) { PutByte(b.index, 1, 0x0C); },
       Check::kIndex, 30, "Invalid INDEX File...", false},
      {"INDEX header size 30", [](DatabaseBytes& b, DataFixture&) { PutByte(b.index, 1, 0x1E); },
       Check::kIndex, 30, "Invalid INDEX File...", false},
      {"INDEX shorter than its header", [](DatabaseBytes& b, DataFixture&) { b.index.resize(17); },
       Check::kIndex, 30, "Invalid INDEX File...", false},
      {"INDEX entry count past the file",
       [](DatabaseBytes& b, DataFixture&) { PutI16(b.index, 12, 4); }, Check::kIndex, 30,
       "Invalid INDEX File...", false},
      {"REFERENCE missing",
       [](DatabaseBytes&, DataFixture& f) { f.memory.files().erase("SAMPLE.REF"); },
       Check::kReference, 24, "Unable to Open REFERENCE File...", false},
      {"REFERENCE kind byte", [](DatabaseBytes& b, DataFixture&) { PutByte(b.reference, 0, 'X'); },
       Check::kReference, 24, "Invalid Report REFERENCE File...", true},
      {"RELATIVE file named as REFERENCE",
       [](DatabaseBytes& b, DataFixture&) { b.reference = b.relative; }, Check::kReference, 24,
       "Invalid Report REFERENCE File...", true},
      {"REFERENCE kind number 8",
       [](DatabaseBytes& b, DataFixture&) { PutByte(b.reference, 1, 8); }, Check::kReference, 24,
       "Invalid Report REFERENCE File...", true},
      {"REFERENCE stamp", [](DatabaseBytes& b, DataFixture&) { PutByte(b.reference, 3, 0); },
       Check::kReference, 19, "Unmatched NAME & Report REFERENCE Files...", false},
      {"REFERENCE record count past the file",
       [](DatabaseBytes& b, DataFixture&) { PutI16(b.reference, 13, 5); }, Check::kReference, 24,
       "Invalid Report REFERENCE File...", true},
      {"REFERENCE report type 0",
       [](DatabaseBytes& b, DataFixture&) { PutByte(b.reference, 2, 0); }, Check::kReference, 24,
       "Invalid Report REFERENCE File...", true},
      {"REFERENCE report type 11",
       [](DatabaseBytes& b, DataFixture&) { PutByte(b.reference, 2, 11); }, Check::kReference, 24,
       "Invalid Report REFERENCE File...", true},
      {"REFERENCE type 8 with both flags",
       [](DatabaseBytes& b, DataFixture&) {
         // Byte 2 is the stored report type and byte 19 holds the flags. For type 8 the flag 0x10
         // means report type 9 and 0x20 means 10, so 0x30 asks for both at once and is refused.
         // Another type ignores these flags, as type 2 does in the header test below.
         PutByte(b.reference, 2, 8);
         PutByte(b.reference, 19, 0x30);
       },
       Check::kReference, 24, "Invalid Report REFERENCE File...", true},
      {"RELATIVE missing",
       [](DatabaseBytes&, DataFixture& f) { f.memory.files().erase("SAMPLE.REL"); },
       Check::kRelative, 25, "Unable to Open RELATIVE File...", false},
      {"REFERENCE file named as RELATIVE",
       [](DatabaseBytes& b, DataFixture&) { b.relative = b.reference; }, Check::kRelative, 27,
       "Invalid RELATIVE File...", false},
      {"RELATIVE without a control record",
       [](DatabaseBytes& b, DataFixture&) { b.relative.resize(20); }, Check::kRelative, 27,
       "Invalid RELATIVE File...", false},
      {"RELATIVE stamp", [](DatabaseBytes& b, DataFixture&) { PutByte(b.relative, 7, 0); },
       Check::kRelative, 23, "Unmatched NAME & RELATIVE Files...", false},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.fault);
    // A new fixture for each case, so that a removed file or a failing read does not carry over
    // into the next one.
    DataFixture f;
    DatabaseBytes bytes = dbwriter::Encode(SmallDatabase());
    // The intact files go in before the damage, which may erase one of them.
    f.Store(bytes);
    c.damage(bytes, f);
    // Rewrite the damaged bytes, leaving out the files the case removed.
    MemoryFileSystem damaged;
    // The damaged bytes go to a separate file system first. Storing them straight into the fixture
    // would bring back a file that the case has just erased, and the "missing" cases would pass
    // their check.
    dbwriter::AddToMemory(damaged, bytes);
    for (auto& [path, content] : damaged.files()) {
      // Only files that are still present get the new content. Read failures are set in the
      // fixture's file_system and not in its memory, so this rewrite leaves them in force.
      if (f.memory.Exists(path)) f.memory.files()[path] = content;
    }
    // A check that passes by mistake shows up here too: MessageOf gives column 0 and "(passed)"
    // for it, which matches no case.
    EXPECT_EQ(f.MessageOf(RunCheck(f, c.check)),
              (ShownMessage{c.column, c.text, c.blanked_after_key}));
  }
}

// The silent flag belongs to the message and not to the file. A missing NAME or REFERENCE file is
// silent, but a missing MISC file is not, and neither is a NAME file that opens and proves
// invalid.
TEST(FileChecks, OnlyTheOpenFailuresOfNameAndReferenceAreSilentAtStartUp) {
  struct StartUpCase {
    const char* fault;
    const char* erased;
    Check check;
    bool silent;
  };
  const StartUpCase cases[] = {{"NAME missing", "SAMPLE.NAM", Check::kName, true},
                               {"REFERENCE missing", "SAMPLE.REF", Check::kReference, true},
                               {"MISC missing", "SAMPLE.MSC", Check::kMisc, false}};
  for (const StartUpCase& c : cases) {
    SCOPED_TRACE(c.fault);
    DataFixture f;
    f.Store(SmallDatabase());
    f.memory.files().erase(c.erased);
    Status status = RunCheck(f, c.check);
    // Has to hold before the next line, since a status that passed has no data message to take the
    // value of.
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(LineOf(DataMessageOf(status).value()).silent_at_start_up, c.silent);
  }

  // The counterpart of the first case: NAME is present but its kind byte is wrong, so the message
  // must be shown even at start-up.
  DataFixture invalid;
  DatabaseBytes bytes = dbwriter::Encode(SmallDatabase());
  PutByte(bytes.name, 0, 'X');
  invalid.Store(bytes);
  Status status = CheckNameFile(invalid.files);
  EXPECT_EQ(invalid.MessageOf(status), (ShownMessage{30, "Invalid NAME File...", false}));
  EXPECT_FALSE(LineOf(DataMessageOf(status).value()).silent_at_start_up);
}

// The checks share f.files and run in order: the NAME check keeps the stamp that the later ones
// compare with their own file's. The files they open stay open there until CloseAll, except
// REFERENCE, whose header values go into the report instead.
TEST(FileChecks, PassingChecksKeepWhatTheHeadersSay) {
  DataFixture f;
  dbwriter::Database db = SmallDatabase();
  f.Store(db);
  ASSERT_TRUE(CheckNameFile(f.files).ok());
  EXPECT_EQ(f.files.person_count, 3);
  EXPECT_EQ(f.files.stamp, db.stamp);
  ASSERT_TRUE(CheckIndexFile(f.files).ok());
  EXPECT_EQ(f.files.entry_count, 3);
  ASSERT_TRUE(CheckMiscFile(f.files).ok());
  ASSERT_TRUE(CheckReferenceFile(f.files, &f.report).ok());
  EXPECT_EQ(f.report.ReportType, 1);
  EXPECT_EQ(f.report.record_count, 4);
  EXPECT_EQ(f.report.last_page, 36);
  EXPECT_EQ(f.files.reference, nullptr) << "the check closes the REFERENCE file again";
  ASSERT_TRUE(CheckRelativeFile(f.files).ok());
  // The sample has two relative lines and the last is number 1, so they count from 0.
  EXPECT_EQ(f.files.relative_last_line, 1);
  EXPECT_NE(f.files.name, nullptr);
  EXPECT_NE(f.files.index, nullptr);
  EXPECT_NE(f.files.misc, nullptr);
  f.files.CloseAll();
  EXPECT_EQ(f.files.name, nullptr);
  EXPECT_EQ(f.files.relative, nullptr);
}

// Covers how the stored type, the flags and the last page turn into the report's values.
TEST(FileChecks, ReportTypeAndLastPageFromTheReferenceHeader) {
  struct HeaderCase {
    uint8_t stored_type, flags;
    int16_t last_page;
    int report_type;
    int16_t kept_last_page;
  };
  // Only type 8 is refined by the flags: 0x20 makes it 10, 0x10 makes it 9 and none leaves it 8,
  // while type 2 with 0x30 stays 2. A negative last page is kept as 0, and the largest 16-bit
  // value is kept unchanged.
  const HeaderCase cases[] = {{8, 0x20, 5, 10, 5},    {8, 0x10, 5, 9, 5}, {8, 0, 5, 8, 5},
                              {2, 0x30, 5, 2, 5},     {1, 0, -5, 1, 0},   {4, 0, 36, 4, 36},
                              {7, 0, 32767, 7, 32767}};
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.report_type);
    DataFixture f;
    dbwriter::Database db = SmallDatabase();
    db.reference.report_type = c.stored_type;
    db.reference.flags = c.flags;
    db.reference.last_page = c.last_page;
    f.Store(db);
    ASSERT_TRUE(RunCheck(f, Check::kReference).ok());
    EXPECT_EQ(f.report.ReportType, c.report_type);
    EXPECT_EQ(f.report.last_page, c.kept_last_page);
  }
}

// The caller's report may be written only once the check has passed. Here the stamp is wrong while
// the rest of the header is valid.
TEST(FileChecks, FailedReferenceCheckLeavesTheReportAsItWas) {
  DataFixture f;
  DatabaseBytes bytes = dbwriter::Encode(SmallDatabase());
  PutByte(bytes.reference, 3, 0);
  f.Store(bytes);
  // These values differ from the sample's own 1, 4 and 36, so a field that was overwritten before
  // the failure would be noticed.
  f.report = {.ReportType = 3, .record_count = 5, .last_page = 7};
  EXPECT_FALSE(RunCheck(f, Check::kReference).ok());
  EXPECT_EQ(f.report.ReportType, 3);
  EXPECT_EQ(f.report.record_count, 5);
  EXPECT_EQ(f.report.last_page, 7);
}

TEST(FileChecks, MiscFileIsNotNeededWithoutMarriedNames) {
  // The driver runs CheckMiscFile only when the INDEX header asks for married surnames.
  DataFixture f;
  dbwriter::Database db = SmallDatabase();
  db.index.MarriedNameFlag = false;
  f.Store(db);
  // With the file gone, the INDEX check could not pass if it tried to open MISC itself.
  f.memory.files().erase("SAMPLE.MSC");
  ASSERT_TRUE(RunCheck(f, Check::kIndex).ok());
  EXPECT_FALSE(f.files.MarriedNameFlag);
}

// Byte 1 of the INDEX header holds the married-name flag in its top bit and the header's size in
// the rest, 14 bytes plus 2 for each key code.
TEST(IndexHeader, SizeByteAndKeyCodesAreDecoded) {
  struct KeyCase {
    const char* name;
    bool married;
    std::vector<uint8_t> raw;
    std::vector<int> decoded;
  };
  // If the last raw code is 8, the codes are taken as they are; otherwise those from 5 up are
  // raised by one. After that, 7 and 8 count only as the first key and become 0 elsewhere. So 1,
  // 5, 6 is raised to 1, 6, 7 and ends as 1, 6, 0, while 7, 4 becomes 8, 4 and keeps its 8 because
  // it comes first.
  const KeyCase cases[] = {
      {"0x8E: flag, no keys", true, {}, {}},
      {"1, 3, 8: last is RID, no raising; RID only first", false, {1, 3, 8}, {1, 3, 0}},
      {"1, 5, 6: raised to 1, 6, 7; sex only first", false, {1, 5, 6}, {1, 6, 0}},
      {"8 first with last 8: RID first", false, {8, 2, 8}, {8, 2, 0}},
      {"7, 4 raised: RID first", true, {7, 4}, {8, 4}},
      {"7 keys", false, {2, 4, 5, 3, 1, 0, 9}, {2, 4, 6, 3, 1, 0, 10}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    DataFixture f;
    dbwriter::Database db = SmallDatabase();
    db.index.MarriedNameFlag = c.married;
    db.index.raw_key_codes = c.raw;
    dbwriter::DatabaseBytes bytes = dbwriter::Encode(db);
    // The writer's byte is checked first, so that the decoding below starts from a known header.
    // Three keys without the flag give 14 + 6 = 20, and no keys with the flag give 0x8E. The size
    // is at most 28 and never reaches the flag's bit.
    EXPECT_EQ(static_cast<uint8_t>(bytes.index[1]),
              (c.married ? 0x80 : 0) | (14 + 2 * c.raw.size()));
    f.Store(bytes);
    ASSERT_TRUE(RunCheck(f, Check::kIndex).ok());
    EXPECT_EQ(f.files.MarriedNameFlag, c.married);
    ASSERT_EQ(f.files.keys.count, static_cast<int>(c.decoded.size()));
    // The decoded codes are stored from index 1, while the expected list starts at 0.
    for (size_t k = 0; k < c.decoded.size(); ++k) EXPECT_EQ(f.files.keys.codes[k + 1], c.decoded[k]);
    // The header is counted in 2-byte records: its fixed 14 bytes make 7, and each key code adds
    // one.
    EXPECT_EQ(f.files.header_records, 7 + f.files.keys.count);
    int person = 0;
    // Entries are numbered from 1. Reading the first one shows that header_records leads to the
    // right place, as a wrong count would return a key code or a later entry instead.
    ASSERT_TRUE(ReadIndexEntry(f.files, 1, &person).ok());
    EXPECT_EQ(person, db.index.persons[0]) << "the first entry follows the header";
  }
}

}  // namespace
}  // namespace torv::testing
