// The sample databases that torvsample writes pass every check, and hold what the sample
// promises: married surnames, uncertain dates, spouse references, a sorted INDEX, relatives and a
// printer setup table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "datafiles/database_files.h"
#include "tests/datafiles/datafiles_fixture.h"

namespace torv::testing {
namespace {

namespace fs = std::filesystem;

// Each instance runs the real torvsample program into a temporary folder of its own and points the
// suite at the files written there. The constructor doesn't stop on a failed run, so a test must
// check status before it goes on to CheckAll. The destructor removes the folder even when an
// ASSERT leaves the test early.
struct SampleFolder {
  explicit SampleFolder(const std::string& arguments) {
    // The process id keeps test processes running side by side apart, and the hash keeps different
    // arguments apart within one process. Two tests with equal arguments share a name, so the
    // folder is emptied first.
    folder = fs::temp_directory_path() / ("torvsample-test-" + std::to_string(::getpid()) + "-" +
                                          std::to_string(std::hash<std::string>()(arguments)));
    fs::remove_all(folder);
    std::string command = std::string(TORV_BIN_DIR) + "/torvsample " + arguments + " " +
                          folder.string() + " >/dev/null";
    status = std::system(command.c_str());
    dbwriter::SetFileNames(suite, {}, folder.string());
  }
  ~SampleFolder() { fs::remove_all(folder); }

  // The && chain stops at the first failure, and its order matters: CheckReferenceFile fills in
  // report, which ReadReferenceChains takes afterwards. Tests read the counts and tables in files
  // after this has returned true.
  bool CheckAll() {
    return CheckNameFile(files).ok() && CheckIndexFile(files).ok() && CheckMiscFile(files).ok() &&
           CheckReferenceFile(files, &report).ok() && BuildRelationshipTable(files).ok() &&
           OpenReferenceFile(files).ok() && ReadReferenceChains(files, report).ok();
  }

  fs::path folder;
  int status = -1;
  // Declared before files, because members are constructed in declaration order and files is built
  // from suite.
  SuiteState suite;
  DatabaseFiles files{RealFileSystem(), suite};
  ReportInfo report;
};

// For "AB  " the last non-blank is at 1, so two characters are kept. Text of blanks alone gives
// npos, and adding 1 wraps to 0, which leaves an empty string.
std::string Trimmed(std::string_view text) {
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

TEST(SampleDatabase, FamilySamplePassesEveryCheckAndHoldsWhatItPromises) {
  SampleFolder sample("");
  ASSERT_EQ(sample.status, 0);
  ASSERT_TRUE(sample.CheckAll());
  DatabaseFiles& files = sample.files;
  EXPECT_GE(files.person_count, 55);
  EXPECT_LE(files.person_count, 70);
  EXPECT_TRUE(files.MarriedNameFlag);
  EXPECT_EQ(files.keys.count, 3);
  // Slot 0 is left out: the three codes stand in slots 1 to 3, and begin() + 4 is the exclusive
  // end.
  EXPECT_EQ((std::vector<int>(files.keys.codes.begin() + 1, files.keys.codes.begin() + 4)),
            (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(files.entry_count, files.person_count);
  EXPECT_EQ(sample.report.ReportType, 1);
  EXPECT_EQ(sample.report.last_page, 36);

  // The INDEX is in order of the indexed surname: a wife's husband's, unless she keeps her own.
  std::string previous;
  int married_names = 0, own_names = 0, marked_dates = 0, spouse_references = 0;
  std::set<int> generations;
  for (int entry = 1; entry <= files.entry_count; ++entry) {
    int person = 0;
    ASSERT_TRUE(ReadIndexEntry(files, entry, &person).ok());
    NameRecord name;
    ASSERT_TRUE(ReadNameRecord(files, person, &name).ok());
    std::string surname = Trimmed(FieldText(name.surname));
    if (name.sex == 'F' && name.marriage > 0) {
      MiscMarriageRecord marriage;
      ASSERT_TRUE(ReadMarriageRecord(files, name.marriage, &marriage).ok());
      NameRecord husband;
      ASSERT_TRUE(ReadNameRecord(files, marriage.first_spouse, &husband).ok());
      if (name.flags & dbwriter::kNoMarriedName) {
        ++own_names;
      } else {
        surname = Trimmed(FieldText(husband.surname));
        // Adds 1 just when the husband's surname differs from the wife's own, so a marriage
        // between namesakes doesn't count.
        married_names += surname != Trimmed(FieldText(name.surname));
      }
    }
    EXPECT_LE(previous, surname) << "entry " << entry;
    previous = surname;
    marked_dates += name.date_marks != 0;
    // Walks the person's chain of references, where 0 means there is none.
    for (int32_t r = files.FirstReferenceTable[person]; r != 0;) {
      ReferenceRecord reference;
      ASSERT_TRUE(ReadReferenceRecord(files, sample.report, r, &reference).ok());
      // A negative first_number marks a spouse reference; its magnitude is still the page, hence
      // the sign change before the comparison with page 36.
      spouse_references += reference.first_number < 0;
      generations.insert(reference.offset2);
      EXPECT_LE(reference.first_number < 0 ? -reference.first_number : reference.first_number, 36);
      // A negative chain value leads to the next record and is passed on with its sign; any other
      // value ends the walk.
      r = reference.chain < 0 ? reference.chain : 0;
    }
  }
  EXPECT_GE(married_names, 10);
  EXPECT_EQ(own_names, 2);
  EXPECT_GE(marked_dates, 5);
  EXPECT_GE(spouse_references, 10);
  EXPECT_EQ(generations, (std::set<int>{0, -1, -2, -3, -4, -5}));
  int relatives = 0;
  for (int16_t entry : files.RelationshipTable) relatives += entry != 0;
  EXPECT_GE(relatives, 50);
}

TEST(SampleDatabase, PrinterSetupTableHasTwoSetupsAndAThirdNotSetUp) {
  SampleFolder sample("");
  ASSERT_EQ(sample.status, 0);
  std::string table;
  ASSERT_TRUE(
      RealFileSystem().ReadWholeFile((sample.folder / "TORVPRN.TBL").string(), &table).ok());
  // Five records of 80 bytes are the least that setup(3) below needs, since it covers bytes 320 to
  // 399.
  ASSERT_GE(table.size(), 5u * 80);
  ASSERT_EQ(table.size() % 80, 0u);
  // Setup n follows n + 1 earlier records, so setup 1 starts at byte 160.
  auto setup = [&table](int n) { return table.substr(static_cast<size_t>(n + 1) * 80, 80); };
  EXPECT_EQ(setup(1).substr(0, 5), "PRINT");
  EXPECT_EQ(setup(2).substr(0, 5), "PRINT");
  EXPECT_NE(setup(3).substr(0, 5), "PRINT");
  EXPECT_NE(setup(1).substr(6, 3), setup(2).substr(6, 3)) << "code, width and length differ";
  EXPECT_NE(setup(1).substr(11, 10), setup(2).substr(11, 10));
}

TEST(SampleDatabase, LargeSampleSpreadsTheReferencesOverThePersons) {
  SampleFolder sample("--persons 2000 --references 5000");
  ASSERT_EQ(sample.status, 0);
  ASSERT_TRUE(sample.CheckAll());
  EXPECT_EQ(sample.files.person_count, 2000);
  EXPECT_EQ(sample.report.record_count, 5000);
  EXPECT_TRUE(sample.files.MarriedNameFlag);
  for (int p = 1; p <= 2000; ++p) {
    int count = 0;
    for (int32_t r = sample.files.FirstReferenceTable[p]; r != 0; ++count) {
      ReferenceRecord reference;
      ASSERT_TRUE(ReadReferenceRecord(sample.files, sample.report, r, &reference).ok());
      r = reference.chain < 0 ? reference.chain : 0;
    }
    // 5000 references over 2000 persons is 2.5 each, so an even spread gives every person 2 or 3.
    ASSERT_GE(count, 2) << "person " << p;
    ASSERT_LE(count, 3) << "person " << p;
  }
}

TEST(SampleDatabase, BadArgumentsAreRefused) {
  // In turn: no persons at all, too many persons, a person count without a reference count, and an
  // unknown option.
  for (const char* arguments : {"--persons 0 --references 5", "--persons 40000 --references 5",
                                "--persons 10", "--bogus"}) {
    SampleFolder sample(arguments);
    EXPECT_NE(sample.status, 0) << arguments;
    EXPECT_FALSE(fs::exists(sample.folder / "SAMPLE.NAM")) << arguments;
  }
}

}  // namespace
}  // namespace torv::testing
