// Seeds of the field editor target: screens of fields like the program's own (file names, option
// values, numbers beside texts), areas at and past the screen's edges, and key sequences that
// use every editing key.
#pragma once

#include "fuzz/seeds/seed.h"

namespace torv::fuzzing {

Seeds FieldEditorSeeds();

}  // namespace torv::fuzzing
