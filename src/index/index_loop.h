// The loop over the INDEX file: the column heading and first page, then one entry for every
// INDEX entry whose person is in the report, in the INDEX file's order, then the report's end.
#pragma once

#include "index/index_run.h"

namespace torv {

// Stops after the entry at which the user gave up, and answers whether the report came to its end
// whole. Fails when a reader refused an INDEX entry or a record; the report is then not ended
// and the task ends.
IndexStep IndexLoop(IndexRun& run);

}  // namespace torv
