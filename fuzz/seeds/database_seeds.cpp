/*
 * Builds named byte strings that start the fuzz targets reading the name, index, misc, reference
 * and relative files. A list function makes a small database in memory, changes it where the case
 * calls for damage, has the database writer encode it, and packs the bytes in the target's input
 * layout. Most damage is done to Database fields before encoding, but two relative-file cases
 * patch the encoded bytes, because they need the record number of a group, which is read back from
 * the file. Each damaged case works on its own copy, so no change carries over into the next seed.
 */
#include "fuzz/seeds/database_seeds.h"

#include <cstdint>
#include <string>

#include "fuzz/datafiles_fuzz_support.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/torvsample/family_sample.h"
#include "tools/torvsample/large_sample.h"

namespace torv::fuzzing {
namespace {

using dbwriter::Database;

Seed DatabaseFiles(std::string name, const Database& db) {
  dbwriter::DatabaseBytes bytes = dbwriter::Encode(db);
  return {
      std::move(name),
      DatabaseFilesInput{.name = bytes.name, .index = bytes.index, .misc = bytes.misc}.Encode()};
}

// Twelve persons in married couples, wives indexed under their husbands' surnames.
Database Couples() { return sample::LargeSample(12, 24); }

// The count handed over is the number of persons the database holds, not its person_count field.
// It has to fit in 16 bits, since the cast drops anything higher.
Seed ReferenceFile(std::string name, const Database& db) {
  return {std::move(name),
          FuzzSession::FileBesideNameFileInput(0, static_cast<uint16_t>(db.persons.size()),
                                               dbwriter::EncodeReferenceFile(db))};
}

// Five persons, each named by one to three references of the given report type.
Database ReportOfType(uint8_t report_type, uint8_t flags) {
  Database db = sample::LargeSample(5, 0);
  db.reference.report_type = report_type;
  db.reference.flags = flags;
  db.reference.last_page = 3;
  // Person 1 owns references 0, 2 and 5, person 2 owns 1 and 7, and persons 3, 4 and 5 own one
  // each. Owner numbers must stay within the five persons made above, or the plain report seeds
  // would themselves be damaged.
  const int16_t owners[] = {1, 2, 1, 3, 4, 1, 5, 2};
  for (int i = 0; i < 8; ++i) {
    // At i = 7 this gives offset2 -1, offset4 3, first_number 8 and second_number 3. Over the loop
    // second_number runs 1, 1, 1, 2, 2, 2, 3, 3, so it ends at the value given to last_page.
    db.reference.references.push_back({.person = owners[i],
                                       .offset2 = static_cast<int16_t>(-(i % 3)),
                                       .offset4 = static_cast<int16_t>(i % 4),
                                       .first_number = static_cast<int16_t>(i + 1),
                                       .second_number = static_cast<int16_t>(i / 3 + 1),
                                       .AncestorNumber = static_cast<double>(i + 1)});
  }
  return db;
}

// The database supplies just the person count here; the file's bytes come separately. That lets a
// caller patch an encoded file, or encode a changed copy, and still set it beside the same count.
Seed RelativeFile(std::string name, const Database& db, const std::string& bytes) {
  return {std::move(name),
          FuzzSession::FileBesideNameFileInput(0, static_cast<uint16_t>(db.persons.size()), bytes)};
}

}  // namespace

Seeds NameIndexSeeds() {
  Seeds seeds;
  seeds.push_back(DatabaseFiles("married-couples", Couples()));
  seeds.push_back(DatabaseFiles("one-person", sample::LargeSample(1, 0)));
  Database no_keys = Couples();
  no_keys.index.raw_key_codes.clear();
  no_keys.index.MarriedNameFlag = false;
  seeds.push_back(DatabaseFiles("index-without-sort-keys", no_keys));
  Database long_index = Couples();
  long_index.index.entry_count = 20;
  seeds.push_back(DatabaseFiles("index-count-past-its-entries", long_index));
  Database stranger = Couples();
  // Couples has twelve persons, so 13 is the first number past them.
  stranger.index.persons.back() = 13;
  seeds.push_back(DatabaseFiles("index-names-person-past-name-count", stranger));
  Database index_stamp = Couples();
  index_stamp.index.stamp = dbwriter::Stamp{1, 2, 3, 4, 5, 6};
  seeds.push_back(DatabaseFiles("index-stamp-differs", index_stamp));
  Database short_name = Couples();
  // The stated count becomes 20 while the list of persons still holds twelve.
  short_name.person_count = 20;
  seeds.push_back(DatabaseFiles("name-count-past-its-records", short_name));
  Database misc_stamp = Couples();
  misc_stamp.misc_stamp = dbwriter::Stamp{1, 2, 3, 4, 5, 6};
  seeds.push_back(DatabaseFiles("misc-stamp-differs", misc_stamp));
  Database lost_marriage = Couples();
  lost_marriage.persons[0].marriage = 40;
  seeds.push_back(DatabaseFiles("marriage-past-misc-records", lost_marriage));
  return seeds;
}

Seeds ReferenceFileSeeds() {
  Seeds seeds;
  seeds.push_back(ReferenceFile("family-sample-ancestor-report", sample::FamilySample()));
  // Types 1 to 8, and 8 with the flags that make it types 9 and 10; type 4 has layout B.
  for (uint8_t type = 1; type <= 8; ++type) {
    seeds.push_back(ReferenceFile("report-type-" + std::to_string(type), ReportOfType(type, 0)));
  }
  seeds.push_back(ReferenceFile("report-type-9", ReportOfType(8, 0x10)));
  seeds.push_back(ReferenceFile("report-type-10", ReportOfType(8, 0x20)));
  Database looped = ReportOfType(1, 0);
  looped.reference.references[2].chain = -5;  // reference 2 is record 5: a link to itself
  seeds.push_back(ReferenceFile("chain-back-to-itself", looped));
  Database past_end = ReportOfType(1, 0);
  // A negative chain gives the record number of the next reference. The eight references take
  // records 3 to 10, so there is no record 200.
  past_end.reference.references[0].chain = -200;
  seeds.push_back(ReferenceFile("chain-past-the-last-record", past_end));
  Database stranger = ReportOfType(2, 0);
  stranger.reference.references[7].chain = 9;  // the last link names a person past the count
  seeds.push_back(ReferenceFile("chain-ends-on-unknown-person", stranger));
  Database short_file = ReportOfType(1, 0);
  short_file.reference.record_count = 30;
  seeds.push_back(ReferenceFile("record-count-past-file-end", short_file));
  Database other_kind = ReportOfType(1, 0);
  other_kind.reference.kind_number = 3;
  seeds.push_back(ReferenceFile("kind-number-3", other_kind));
  return seeds;
}

Seeds RelativeFileSeeds() {
  Seeds seeds;
  Database family = sample::FamilySample();
  std::string family_bytes = dbwriter::EncodeRelativeFile(family);
  seeds.push_back(RelativeFile("family-sample-subject", family, family_bytes));
  Database couples = Couples();
  seeds.push_back(RelativeFile("married-couples", couples, dbwriter::EncodeRelativeFile(couples)));

  // Record 3 is line 0; its offset 10 holds the record number of the line's first group.
  constexpr size_t kRecord = 12;
  auto first_group = [&](const std::string& bytes) {
    // The low byte comes first: bytes 5 and 1 give 5 + 256 = 261. Each byte goes through uint8_t
    // because a negative char would otherwise set all the higher bits of the result.
    return static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * kRecord + 10]) |
                                static_cast<uint8_t>(bytes[2 * kRecord + 11]) << 8);
  };
  std::string round = family_bytes;
  int16_t group = first_group(round);
  // Records are numbered from 1, so record n starts at (n - 1) * 12. For group 5 that is byte 48,
  // and the link to the next group is at byte 54.
  dbwriter::PutI16(round, (group - 1) * kRecord + 6, group);  // the next group is itself
  seeds.push_back(RelativeFile("group-chain-comes-round", family, round));
  std::string stranger = family_bytes;
  // Without the - 1 the offset falls in the record after the group's own: for group 5 it is byte
  // 64, offset 4 of record 6.
  dbwriter::PutI16(stranger, group * kRecord + 4, 4000);  // the first member's RID
  seeds.push_back(RelativeFile("member-past-the-table", family, stranger));
  Database long_lines = family;
  long_lines.relative.last_line = 90;
  seeds.push_back(
      RelativeFile("last-line-past-file-end", family, dbwriter::EncodeRelativeFile(long_lines)));
  Database no_lines = family;
  no_lines.relative.lines.clear();
  seeds.push_back(RelativeFile("no-lines", family, dbwriter::EncodeRelativeFile(no_lines)));
  return seeds;
}

}  // namespace torv::fuzzing
