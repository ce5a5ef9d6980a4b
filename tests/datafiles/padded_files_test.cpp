// Data files with a tail of a gigabyte past their records: every check and read gives what it gives
// without the tail, and no read asks for a byte past the records that the file's 16-bit record
// numbers can reach, so memory stays bounded whatever the size of a file.
#include <gtest/gtest.h>

#include <sstream>

#include "datafiles/database_files.h"
#include "tests/datafiles/datafiles_fixture.h"

namespace torv::testing {
namespace {

// Every check of the print task, then every record that the readers reach, as text.
std::string ReadEverything(DataFixture& f) {
  std::ostringstream out;
  for (Status status : {CheckNameFile(f.files), CheckIndexFile(f.files), CheckMiscFile(f.files),
                        CheckReferenceFile(f.files, &f.report), OpenReferenceFile(f.files),
                        ReadReferenceChains(f.files, f.report), BuildRelationshipTable(f.files)}) {
    if (!status.ok()) return f.MessageOf(status).text;
  }
  for (int entry = 1; entry <= f.files.entry_count; ++entry) {
    int person = 0;
    if (!ReadIndexEntry(f.files, entry, &person).ok()) return "entry failed";
    NameRecord name;
    if (!ReadNameRecord(f.files, person, &name).ok()) return "name failed";
    out << person << " " << FieldText(name.surname) << FieldText(name.given_names) << name.RID
        << " " << name.marriage << ";";
    MiscMarriageRecord marriage;
    if (name.marriage > 0 && !ReadMarriageRecord(f.files, name.marriage, &marriage).ok()) {
      return "marriage failed";
    }
  }
  for (int32_t record = 3; record <= f.report.record_count + 2; ++record) {
    ReferenceRecord reference;
    if (!ReadReferenceRecord(f.files, f.report, record, &reference).ok()) return "reference failed";
    out << reference.chain << " " << reference.second_number << ";";
  }
  for (int32_t first : f.files.FirstReferenceTable) out << first << ",";
  for (int16_t entry : f.files.RelationshipTable) out << entry << ",";
  return out.str();
}

TEST(PaddedFiles, ReadAsWithoutTheirTailAndNeverPastTheirAddressableRecords) {
  DataFixture plain;
  plain.Store(SmallDatabase());
  const std::string expected = ReadEverything(plain);
  ASSERT_EQ(expected.find("failed"), std::string::npos) << expected;

  struct PaddedCase {
    const char* file;
    uint64_t most_bytes;  // the headers that the check reads, then the addressable records
  } cases[] = {
      {"SAMPLE.NAM", 100 + 32768 * 100},         {"SAMPLE.MSC", 50 + 32768 * 50},
      {"SAMPLE.NDX", 14 + 6 + (14 + 32767) * 2}, {"SAMPLE.REF", 20 + 32769 * 10},
      {"SAMPLE.REL", 12 + 12 + 2 * 32767 * 12},
  };
  for (const PaddedCase& c : cases) {
    SCOPED_TRACE(c.file);
    DataFixture f;
    f.Store(SmallDatabase());
    f.file_system.padded_to[c.file] = uint64_t{1} << 30;
    EXPECT_EQ(ReadEverything(f), expected);
    EXPECT_GT(f.file_system.bytes_asked[c.file], 0u);
    EXPECT_LE(f.file_system.bytes_asked[c.file], c.most_bytes);
  }
}

}  // namespace
}  // namespace torv::testing
