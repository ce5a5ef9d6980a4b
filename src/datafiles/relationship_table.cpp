#include "datafiles/relationship_table.h"

#include <cstdlib>
#include <string>

#include "datafiles/data_messages.h"
#include "datafiles/database_files.h"
#include "forms/message_line.h"

namespace torv {
namespace {

constexpr int kRelativeRecordLength = 12;
constexpr int kFirstLineRecord = 3;
constexpr int kLargestGeneration = 127;

using Record = uint8_t[kRelativeRecordLength];

struct Builder {
  RecordFile& file;
  int person_count;
  std::vector<int16_t>& table;

  Status ReadLine(int line) {
    Record bytes;
    Status status = file.Read(line + kFirstLineRecord, bytes);
    if (!status.ok()) return status;
    int group = I16At(bytes, 10);
    if (group <= 0) return Fault(line, "has no first group");
    Record first;
    status = file.Read(group, first);
    if (!status.ok()) return status;
    // A generation out of range is refused by ReadGroups before A is used.
    return ReadGroups(line, group, first, std::abs(I16At(first, 2)));
  }

  // Follows the group chain from the group already read into `bytes`. A chain of distinct groups
  // cannot hold more groups than the file has records, so a longer one has come back round.
  Status ReadGroups(int line, int group, Record& bytes, int ancestor_up) {
    for (int64_t groups = 1;; ++groups) {
      if (groups > file.RecordCount()) return Fault(line, "has a group chain that loops");
      int generation = I16At(bytes, 2);
      if (std::abs(generation) > kLargestGeneration) return Fault(line, "has a generation too far");
      Status status = ReadMembers(line, group, I16At(bytes, 8), ancestor_up, generation);
      if (!status.ok()) return status;
      group = I16At(bytes, 6);
      if (group <= 0) return Status::Ok();
      status = file.Read(group, bytes);
      if (!status.ok()) return status;
    }
  }

  Status ReadMembers(int line, int group, int members, int ancestor_up, int generation) {
    Record bytes;
    for (int member = 1; member <= members; ++member) {
      Status status = file.Read(int64_t{group} + member, bytes);
      if (!status.ok()) return status;
      int rid = I16At(bytes, 4);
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

bool BuildRelationshipTable(Session& session, DatabaseFiles& files) {
  session.SetRole(role::kPlain);
  ShowMessage(session, 28, "Creating RELATIVE Table");
  if (!CheckRelativeFile(session, files)) return false;
  Status status = FillRelationshipTable(*files.relative, files.relative_last_line,
                                        files.person_count, &files.RelationshipTable);
  files.relative.reset();
  if (!status.ok()) {
    session.FileCheckOk = false;
    return FailOn(session, status, DataMessage::kRelativeUnableToOpen,
                  DataMessage::kRelativeInvalid);
  }
  return true;
}

}  // namespace torv
