// The one place a print run's PDF page writer is made, from the run's forms and title.
#pragma once

#include <memory>

#include "output/page_formats.h"
#include "output/run_writers.h"
#include "platform/status.h"

namespace torv {

Status MakePdfPages(const WriterSetup& setup, RunWriters* out);

}  // namespace torv
