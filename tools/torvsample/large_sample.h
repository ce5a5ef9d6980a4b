// A large database for benchmarks: `persons` persons (1 to 32,767) in married couples, wives
// indexed under their husbands' surnames, and an Ancestor Report REFERENCE file of `references`
// records (0 to 32,767) spread evenly over the persons in a shuffled order, with a RELATIVE file
// for person 1.
#pragma once

#include "tools/dbwriter/database_writer.h"

namespace torv::sample {

inline constexpr int kLargestCount = 32767;

dbwriter::Database LargeSample(int persons, int references);

}  // namespace torv::sample
