// FirstReferenceTable from the reference records of a REFERENCE file opened as 10-byte records
// (reference i is record i + 2): entry p is the first record whose chain ends with person p.
//
// The records are read once each, from the last to the first. A chain only links forward, so the
// chain end of a record is known from the record it links to, which was read before it. The build
// needs the table and, for the time of the build, 2 bytes per reference record for the chain ends.
//
// Every chain is checked on the way: a link must lead to a later reference record inside the
// record count, a chain must end with a person number 1 to person_count + 1, and the record count
// must fit in the file. A file that breaks one of these is Invalid; a failing read is IoError.
#pragma once

#include <cstdint>
#include <vector>

#include "datafiles/record_file.h"

namespace torv {

// The last record a reference can be: the header's two records, then references 1 to 32767.
inline constexpr int64_t kLastReferenceRecord = kLargestRecordNumber + 2;

Status BuildFirstReferenceTable(RecordFile& file, int record_count, int person_count,
                                std::vector<int32_t>* table);

}  // namespace torv
