// The files of one print task and what their checks found: NAME, MISC and INDEX (the database),
// REFERENCE (one report's references) and RELATIVE (one subject's relatives), with the
// FirstReferenceTable and the RelationshipTable. Rebuilt for every task; CloseAll ends it. The
// files are those that the block's FileNames name, opened through the given file system.
//
// Every check and every reader returns a Status: ok, or the message of its failure (the
// invalid-file message of its file when a record is missing or out of range, the open-failure
// message when a file cannot be opened or a read fails). The caller shows it, then ends the task
// and closes all files. The messages and their columns are the table in data_messages.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/data_messages.h"
#include "datafiles/record_file.h"
#include "platform/file_system.h"
#include "session/suite_state.h"

namespace torv {

using DatabaseStamp = std::array<uint8_t, 6>;

// NAME record p + 1 for person p (100 bytes).
struct NameRecord {
  int16_t RID = 0;
  int16_t marriage = 0;    // MISC marriage record number; 0 or negative: none
  uint8_t date_marks = 0;  // 0x10/0x20 birth, 0x40/0x80 death
  uint8_t flags = 0;       // 0x80: no married surname
  uint8_t sex = ' ';
  int16_t birth_year = 0, birth_month_day = 0;
  int16_t death_year = 0, death_month_day = 0;
  std::array<char, 20> surname{};
  std::array<char, 30> given_names{};
};

// The bytes of a fixed-width text field, such as a NAME record's surname.
template <size_t N>
std::string_view FieldText(const std::array<char, N>& field) {
  return std::string_view(field.data(), N);
}

// MISC record m + 1 for marriage m (50 bytes): its two spouses' person numbers.
struct MiscMarriageRecord {
  int16_t first_spouse = 0;
  int16_t second_spouse = 0;
};

// The spouse of a marriage who is not `person`: the first spouse when that is another person
// number, else the second.
inline int OtherSpouse(const MiscMarriageRecord& marriage, int person) {
  return marriage.first_spouse == person ? marriage.second_spouse : marriage.first_spouse;
}

// One 10-byte REFERENCE record. Layout A fills the four integers, layout B (report type 4) the
// AncestorNumber.
struct ReferenceRecord {
  int16_t chain = 0;
  int16_t offset2 = 0;  // ancestor generation, or the role code for type 5
  int16_t offset4 = 0;  // person generation (type 7: also the first number)
  int16_t first_number = 0;
  int16_t second_number = 0;
  double ancestor_number = 0;
};

// What CheckReferenceFile found; kept for the run until the next check.
struct ReportInfo {
  int ReportType = 0;  // 0 until a REFERENCE file passed its check
  int16_t record_count = 0;
  int16_t last_page = 0;
};

// The effective report type of a REFERENCE header: the stored byte, where a stored 8 becomes 9
// with flag 0x10 and 10 with flag 0x20.
int EffectiveReportType(uint8_t stored_type, uint8_t flags);

// The INDEX file's sort keys after decoding: codes[k] for k = 1 to count (at most 7).
struct SortKeys {
  int count = 0;
  std::array<int, 8> codes{};
};

struct DatabaseFiles {
  DatabaseFiles(FileSystem& file_system_in, const SuiteState& suite_in)
      : file_system(file_system_in), suite(suite_in) {}

  FileSystem& file_system;
  const SuiteState& suite;
  std::unique_ptr<RecordFile> name, misc, index, reference, relative;

  // CheckNameFile
  int16_t person_count = 0;
  DatabaseStamp stamp{};
  // CheckIndexFile
  bool MarriedNameFlag = false;
  SortKeys keys;
  int16_t entry_count = 0;
  int header_records = 0;  // n + 7, in 2-byte records
  // CheckRelativeFile
  int16_t relative_last_line = 0;
  // Built for the task, indexed 0 to person_count + 1. Every chain that FirstReferenceTable
  // leads into has passed the build's checks: its links lead forward to reference records inside
  // the file and it ends with a person number 1 to person_count + 1, so every walk ends.
  std::vector<int32_t> FirstReferenceTable;
  // By RID: 0 empty, otherwise A * 256 + (g + 128) (see relationship_table.h).
  std::vector<int16_t> RelationshipTable;

  void CloseAll();
  // The failures of these files' checks and readers (see DataFailure, DataFailureOn).
  Status Fail(DataMessage message, const Status& cause = Status()) const {
    return DataFailure(suite, message, cause);
  }
  Status FailOn(const Status& cause, DataMessage open_failure, DataMessage invalid) const {
    return DataFailureOn(suite, cause, open_failure, invalid);
  }
};

Status CheckNameFile(DatabaseFiles& files);
Status CheckIndexFile(DatabaseFiles& files);
Status CheckMiscFile(DatabaseFiles& files);
// Keeps what the header says in *report when the file passes; closes the file again.
Status CheckReferenceFile(DatabaseFiles& files, ReportInfo* report);
// Opens the REFERENCE file's 10-byte records for the run, then (ReadReferenceChains) builds the
// FirstReferenceTable from them.
Status OpenReferenceFile(DatabaseFiles& files);
Status ReadReferenceChains(DatabaseFiles& files, const ReportInfo& report);
Status CheckRelativeFile(DatabaseFiles& files);
// CheckRelativeFile, then the RelationshipTable from the file, which is closed again.
Status BuildRelationshipTable(DatabaseFiles& files);

Status ReadNameRecord(DatabaseFiles& files, int person, NameRecord* record);
Status ReadMarriageRecord(DatabaseFiles& files, int marriage, MiscMarriageRecord* record);
// The marriage records the open MISC file holds whole, at most 32767; 0 when it is not open.
int MarriageRecordCount(const DatabaseFiles& files);
// The person number of INDEX entry j (1 to entry_count); invalid for one outside 1..person_count.
Status ReadIndexEntry(DatabaseFiles& files, int entry, int* person);
Status ReadReferenceRecord(DatabaseFiles& files, const ReportInfo& report, int32_t record,
                           ReferenceRecord* out);

// The generation of an AncestorNumber: 0 below 2, else the largest g with 2^g <= |x|.
int AncestorGeneration(double ancestor_number);

}  // namespace torv
