#include "datafiles/relationship_table.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "datafiles/data_messages.h"
#include "datafiles/database_files.h"
#include "datafiles/record_fields.h"

namespace torv {
namespace {

constexpr int kRelativeRecordLength = 12;
constexpr int kFirstLineRecord = 3;
constexpr int kLargestGeneration = 127;

using Record = uint8_t[kRelativeRecordLength];

struct LineRecord {
  int16_t first_group = 0;  // its record number
};

struct GroupRecord {
  int16_t generation = 0;
  int16_t next_group = 0;  // 0 or negative: the line's last group
  int16_t member_count = 0;
};

struct MemberRecord {
  int16_t rid = 0;
};

constexpr RecordField<LineRecord> kLineFields[] = {Field<&LineRecord::first_group>(10)};
constexpr RecordField<GroupRecord> kGroupFields[] = {
    Field<&GroupRecord::generation>(2),
    Field<&GroupRecord::next_group>(6),
    Field<&GroupRecord::member_count>(8),
};
constexpr RecordField<MemberRecord> kMemberFields[] = {Field<&MemberRecord::rid>(4)};
static_assert(FieldsFit(kLineFields, kRelativeRecordLength));
static_assert(FieldsFit(kGroupFields, kRelativeRecordLength));
static_assert(FieldsFit(kMemberFields, kRelativeRecordLength));

// Reads the lines in order. In a sound file the header, the control record and every line, group
// and member record are records of their own, each read once; a record met a second time means a
// group chain that comes back round (or a group reached from two lines) and the file is refused.
// So the build stays linear in the size of the file.
struct Builder {
  Builder(RecordFile& file_in, int person_count_in, std::vector<int16_t>& table_in)
      : file(file_in),
        person_count(person_count_in),
        table(table_in),
        read_before(static_cast<size_t>(std::min(file.RecordCount(), kLastRelativeRecord) + 1)) {
    for (int64_t header = 1; header < kFirstLineRecord && header <= file.RecordCount(); ++header) {
      read_before[header] = true;
    }
  }

  Status Read(int line, int64_t number, Record& bytes) {
    bool inside = number >= 1 && number < static_cast<int64_t>(read_before.size());
    if (inside && read_before[number]) return Fault(line, "meets a record a second time");
    Status status = file.Read(number, bytes);
    if (status.ok()) read_before[number] = true;
    return status;
  }

  // Record `number` decoded by its fields.
  template <typename Decoded>
  Status ReadAs(int line, int64_t number, std::span<const RecordField<Decoded>> fields,
                Decoded* decoded) {
    Record bytes;
    Status status = Read(line, number, bytes);
    if (status.ok()) *decoded = DecodeFields<Decoded>(fields, bytes);
    return status;
  }

  Status ReadLine(int line) {
    LineRecord record;
    Status status = ReadAs<LineRecord>(line, line + kFirstLineRecord, kLineFields, &record);
    if (!status.ok()) return status;
    int group = record.first_group;
    if (group <= 0) return Fault(line, "has no first group");
    GroupRecord first;
    status = ReadAs<GroupRecord>(line, group, kGroupFields, &first);
    if (!status.ok()) return status;
    // A generation out of range is refused by ReadGroups before A is used.
    return ReadGroups(line, group, first, std::abs(first.generation));
  }

  // Follows the group chain from `group`, already read.
  Status ReadGroups(int line, int number, GroupRecord group, int ancestor_up) {
    for (;;) {
      int generation = group.generation;
      if (std::abs(generation) > kLargestGeneration) return Fault(line, "has a generation too far");
      Status status = ReadMembers(line, number, group.member_count, ancestor_up, generation);
      if (!status.ok()) return status;
      number = group.next_group;
      if (number <= 0) return Status::Ok();
      status = ReadAs<GroupRecord>(line, number, kGroupFields, &group);
      if (!status.ok()) return status;
    }
  }

  Status ReadMembers(int line, int group, int members, int ancestor_up, int generation) {
    for (int member = 1; member <= members; ++member) {
      MemberRecord record;
      Status status = ReadAs<MemberRecord>(line, int64_t{group} + member, kMemberFields, &record);
      if (!status.ok()) return status;
      int rid = record.rid;
      if (rid < 0 || rid > person_count + 1) return Fault(line, "lists a RID outside the table");
      if (table[rid] == 0 || generation == -ancestor_up) {
        table[rid] = PackRelationship(ancestor_up, generation);
      }
    }
    return Status::Ok();
  }

  static Status Fault(int line, const std::string& fault) {
    return Status::Invalid("line " + std::to_string(line) + " " + fault);
  }

  RecordFile& file;
  int person_count;
  std::vector<int16_t>& table;
  std::vector<bool> read_before;  // by record number; one bit each
};

}  // namespace

int16_t PackRelationship(int ancestor_generations_up, int person_generation) {
  return static_cast<int16_t>(ancestor_generations_up * 256 + person_generation + 128);
}

void UnpackRelationship(int16_t entry, int* ancestor_generation, int* person_generation) {
  int low = entry % 256;
  *ancestor_generation = -(entry / 256);
  *person_generation = low != 0 ? low - 128 : 0;
}

Status FillRelationshipTable(RecordFile& file, int last_line, int person_count,
                             std::vector<int16_t>* table) {
  table->assign(static_cast<size_t>(person_count) + 2, 0);
  Builder builder{file, person_count, *table};
  for (int line = 0; line <= last_line; ++line) {
    Status status = builder.ReadLine(line);
    if (!status.ok()) return status;
  }
  return Status::Ok();
}

Status BuildRelationshipTable(DatabaseFiles& files) {
  Status checked = CheckRelativeFile(files);
  if (!checked.ok()) return checked;
  Status status = FillRelationshipTable(*files.relative, files.relative_last_line,
                                        files.person_count, &files.RelationshipTable);
  files.relative.reset();
  if (!status.ok()) {
    return files.FailOn(status, DataMessage::kRelativeUnableToOpen, DataMessage::kRelativeInvalid);
  }
  return Status::Ok();
}

}  // namespace torv
