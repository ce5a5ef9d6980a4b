// The one place a print run's PDF page writer is made, from the run's forms and title.
#pragma once

#include <memory>

#include "output/page_formats.h"
#include "output/page_writer.h"
#include "platform/status.h"

namespace torv {

Status MakePdfPages(const WriterSetup& setup, std::unique_ptr<PageWriter>* out);

}  // namespace torv
