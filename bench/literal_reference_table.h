// The first-reference table built record by record, each record followed to the end of its chain
// (about k²/2 reads for a person with k references): the literal reading of the REFERENCE file's
// description, against which the one-pass build is checked (reference_file_test.cpp) and timed
// (reference_table_bench.cpp). Valid files only. Header only: it reads through the
// data-file layer that its users link.
#pragma once

#include <vector>

#include "datafiles/record_file.h"

namespace torv::bench {

inline Status LiteralFirstReferenceTable(RecordFile& file, int record_count, int person_count,
                                         std::vector<int32_t>* table) {
  table->assign(static_cast<size_t>(person_count) + 2, 0);
  uint8_t bytes[10];
  for (int record = 3; record <= record_count + 2; ++record) {
    Status status = file.Read(record, bytes);
    if (!status.ok()) return status;
    int chain = I16At(bytes, 0);
    while (chain < 0) {
      status = file.Read(-chain, bytes);
      if (!status.ok()) return status;
      chain = I16At(bytes, 0);
    }
    if ((*table)[chain] == 0) (*table)[chain] = record;
  }
  return Status::Ok();
}

}  // namespace torv::bench
