// A filled SuiteState for tests: every colour role has its own attribute, so a test (and the field
// editor, which finds fields by their colours) can tell the roles apart by the cells alone.
#pragma once

#include "session/suite_state.h"

namespace torv::testing {

// Beep 800 Hz for 2 ticks, double-line box, the printer set up for 80 columns and 66 lines with
// no control texts, every file name blank but the printer destination LPT1:.
SuiteState TestSuiteState();

}  // namespace torv::testing
