// The F1 and F2 tasks: file names and printer parameters edited in the main screen's fields, and
// printer setups loaded from the printer setup table (80-byte records; setup n is record n + 2).
#pragma once

#include "session/entry_point.h"
#include "session/session.h"
#include "settings/index_options.h"

namespace torv {

// F1. Sets options.decoded.FP to 0 when the REFERENCE file name changed.
EntryPoint ChangeFileNames(Session& session, OptionState& options);
// F2.
EntryPoint ChangePrinterParameters(Session& session);
// Loads setup n into PrinterParams when it is set up; shows the table's messages otherwise.
void LoadPrinterSetup(Session& session, int n);

}  // namespace torv
