// The book's page writer for a run whose destination's format is the book: the run's choice
// (print_context.h) and its facts (the index title, the report type, the first page number, the
// INDEX's order) made into the book's setup.
#pragma once

#include <memory>

#include "output/page_formats.h"
#include "output/page_writer.h"
#include "platform/status.h"

namespace torv {

// Fails when the run has no book choice or the book's writer cannot be made.
Status MakeBookPages(const WriterSetup& setup, std::unique_ptr<PageWriter>* out);

}  // namespace torv
