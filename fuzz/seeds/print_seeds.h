// Seeds of the print-path targets: whole prints of small databases to each destination, with
// labels, margins and pages chosen and with failing printers; the print command's arguments as
// scripts give them; spoolers that read everything, stop early, stall or fail.
#pragma once

#include "fuzz/seeds/seed.h"

namespace torv::fuzzing {

Seeds PrintRunSeeds();
Seeds PrintArgumentsSeeds();
Seeds SpoolerPipeSeeds();

}  // namespace torv::fuzzing
