// The F5 task: checks the files, settles the options and the source of relationship labels,
// chooses the destination and the pages, and prints one entry per INDEX entry whose person is in
// the report.
#pragma once

#include "datafiles/database_files.h"
#include "settings/index_options.h"
#include "session/entry_point.h"

namespace torv {

EntryPoint PrintIndex(Session& session, OptionState& options, ReportInfo& report);

}  // namespace torv
