// The book's writers for a run whose destination's format is the book: the run's book settings
// (print_context.h) and its facts (the index title, the report type, the first page number, the
// INDEX's order) made into the book's setup. The headnote file is read here, for a run from the
// screens and from a script alike.
#pragma once

#include <memory>

#include "output/page_formats.h"
#include "output/run_writers.h"
#include "platform/status.h"

namespace torv {

// Fails when the run has no book settings, the headnote file cannot be read or the book's writer
// cannot be made.
Status MakeBookPages(const WriterSetup& setup, RunWriters* out);

}  // namespace torv
