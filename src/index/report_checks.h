// The checks that the program runs before anything is printed, the same on the main screen (at
// start-up and after F1) and for a run from a script: the NAME file, then the REFERENCE file,
// which gives the report's type and last page. Every file is closed again afterwards.
#pragma once

#include "datafiles/database_files.h"
#include "platform/file_system.h"
#include "session/suite_state.h"

namespace torv {

// The first failure, or ok; `report` is filled in by a REFERENCE file that passed.
Status CheckReportFiles(FileSystem& file_system, const SuiteState& suite, ReportInfo* report);

}  // namespace torv
