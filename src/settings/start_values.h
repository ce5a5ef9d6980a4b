// What start-up takes from a filled block before anything is drawn, the same for the program on
// the screen and for a run from a script.
#pragma once

#include "session/session.h"
#include "settings/index_options.h"

namespace torv {

// PlainAttribute from colour role 1, psetup, fwidth and flength from PrinterParams[0], and the
// index options (InitIndexOptions: the shared copy, else the defaults and the option file).
void PrepareStartValues(Session& session, OptionState& options);

}  // namespace torv
