// RelationshipTable from a RELATIVE file opened as 12-byte records. Line i (0 to L) is record
// i + 3, whose offset 10 holds the record number of the line's first group. A group record holds
// its generation g at 2, the next group's record number at 6 (0 or negative: the last group) and
// its member count m at 8; its m members are the records right after it, each with a RID at 4.
// A line stands for a common ancestor A = |g of its first group| generations above the subject.
//
// Entry r (r a RID, 0 to person_count + 1) is 0 when empty, otherwise A × 256 + (g + 128). The
// first relationship met in line, group and member order is kept, except that a direct one
// (g = −A) always replaces it.
//
// Every record is read once; the build keeps one bit per record to see that none is met twice.
// The file is Invalid when a line's first-group number is 0 or less, a line, group or member
// record is outside the file, a record is met a second time (a group chain that comes back round,
// a group reached from two lines, a link to the header), a RID lies outside the table or a
// generation outside −127 to 127; a failing read is IoError.
#pragma once

#include <cstdint>
#include <vector>

#include "datafiles/record_file.h"

namespace torv {

// The highest record a line, group or member can name: a group number of 32767 and its members.
inline constexpr int64_t kLastRelativeRecord = 2 * kLargestRecordNumber;

Status FillRelationshipTable(RecordFile& file, int last_line, int person_count,
                             std::vector<int16_t>* table);

// The entry of A and g, and an entry read back as (AncestorGeneration, PersonGeneration): an
// empty entry and the subject (128) both read as (0, 0).
int16_t PackRelationship(int ancestor_generations_up, int person_generation);
void UnpackRelationship(int16_t entry, int* ancestor_generation, int* person_generation);

}  // namespace torv
