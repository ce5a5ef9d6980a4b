// What start-up takes from a filled block before anything is drawn, the same for the program on
// the screen and for a run from a script.
#pragma once

#include "platform/file_system.h"
#include "session/session.h"
#include "session/suite_state.h"
#include "settings/index_options.h"
#include "settings/printer_params.h"

namespace torv {

// The printer working values from PrinterParams[0], and the index options (InitIndexOptions: the
// shared copy, else the defaults and the option file).
PrinterWorkingValues PrepareStartValues(FileSystem& files, SuiteState& suite, OptionState& options);
// The same into the session, with PlainAttribute from colour role 1.
void PrepareStartValues(Session& session, OptionState& options);

}  // namespace torv
