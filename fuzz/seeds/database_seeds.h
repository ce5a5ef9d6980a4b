// Seeds of the data-file targets: small valid databases from the database writer and the sample
// database, whole and with one field damaged, in each target's input layout.
#pragma once

#include "fuzz/seeds/seed.h"

namespace torv::fuzzing {

Seeds NameIndexSeeds();
Seeds ReferenceFileSeeds();
Seeds RelativeFileSeeds();

}  // namespace torv::fuzzing
