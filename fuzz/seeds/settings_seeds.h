// Seeds of the settings targets: option files, book option files, printer setup tables and
// state files as the program and the stand-ins write them, and near misses of each.
#pragma once

#include "fuzz/seeds/seed.h"

namespace torv::fuzzing {

Seeds OptionFileSeeds();
Seeds BookOptionFileSeeds();
Seeds PrinterSetupTableSeeds();
Seeds SuiteStateSeeds();

}  // namespace torv::fuzzing
