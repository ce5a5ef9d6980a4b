// Opening a database file named in SuiteState: the stored name without its trailing blanks, tested
// for existence first, so that a missing file is reported and never created.
#pragma once

#include <memory>

#include "datafiles/record_file.h"
#include "shell/session.h"

namespace torv {

// NotFound for a file that does not exist, IoError when it cannot be opened.
Status OpenDataFile(Session& session, int slot, int record_length,
                    std::unique_ptr<RecordFile>* out);

}  // namespace torv
