/*
 * Finds, for each person number, the first reference record whose chain ends there. One backward
 * pass settles each record's end from its own chain field or from an entry of chain_end filled
 * earlier in the pass. The first bad record or failing read stops the build and leaves the table
 * partly filled, so it is usable only after an ok status.
 */
#include "datafiles/first_reference_table.h"

#include <string>

namespace torv {
namespace {

constexpr int kFirstReferenceRecord = 3;
constexpr int kChainOffset = 0;  // the chain field, first in both record layouts

Status Malformed(int record, const std::string& fault) {
  return Status::Invalid("reference record " + std::to_string(record) + ": " + fault);
}

}  // namespace

Status BuildFirstReferenceTable(RecordFile& file, int record_count, int person_count,
                                std::vector<int32_t>* table) {
  // Entries run from 0 to person_count + 1, and 0 means that no chain ends with that number.
  table->assign(static_cast<size_t>(person_count) + 2, 0);
  if (record_count <= 0) return Status::Ok();
  // With 5 references the records run from 3 to 7.
  int last_record = record_count + kFirstReferenceRecord - 1;
  if (file.RecordCount() < last_record) {
    return Status::Invalid("the record count is larger than the file holds");
  }
  std::vector<int16_t> chain_end(static_cast<size_t>(record_count));
  for (int record = last_record; record >= kFirstReferenceRecord; --record) {
    const uint8_t* bytes = nullptr;  // the whole record: the file keeps all of it
    Status status = file.View(record, &bytes);
    if (!status.ok()) return status;
    int chain = I16At(bytes, kChainOffset);
    int16_t person;
    if (chain > 0) {
      if (chain > person_count + 1) return Malformed(record, "ends with an unknown person");
      person = static_cast<int16_t>(chain);
    } else if (chain == 0) {
      return Malformed(record, "has a chain field of 0");
    } else {
      // A negative chain is a link: -7 in record 5 leads to record 7, whose end is in
      // chain_end[4].
      int next = -chain;
      if (next <= record) return Malformed(record, "links to itself or to an earlier record");
      if (next > last_record) return Malformed(record, "links past the last reference");
      person = chain_end[next - kFirstReferenceRecord];
    }
    chain_end[record - kFirstReferenceRecord] = person;
    (*table)[person] = record;  // read backwards: the first record of the file is written last
  }
  return Status::Ok();
}

}  // namespace torv
