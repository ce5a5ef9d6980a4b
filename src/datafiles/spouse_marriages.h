// Every person's marriages: the MISC marriage records that name the person as the first or the
// second spouse, in record order. Read in one pass over the file's marriage records, which the
// file holds in memory once read; the table costs 4 bytes a person and 2 for each spouse field
// that names a person.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "datafiles/database_files.h"

namespace torv {

class SpouseMarriages {
 public:
  // Reads every marriage record of the open MISC file. Fails with the reader's status when a
  // record cannot be read.
  static Status Read(DatabaseFiles& files, SpouseMarriages* table);

  // The numbers of the marriages that name `person`, each once; none for a number outside the
  // persons the table was read for.
  std::span<const int16_t> Of(int person) const;

 private:
  // Person p's marriages are marriages_[first_[p]] up to marriages_[first_[p + 1]].
  std::vector<int32_t> first_;
  std::vector<int16_t> marriages_;
};

}  // namespace torv
