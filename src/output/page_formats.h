// The formats a print run's pages can take, one row each, indexed by the format: each makes the
// PageWriter that turns the page events into the destination's bytes. A new format is one row
// here and its writer.
#pragma once

#include <memory>
#include <string_view>

#include "output/destination.h"
#include "output/print_context.h"
#include "output/run_writers.h"
#include "platform/status.h"

namespace torv {

// What a writer is made from: the run, its destination and the index title the document bears,
// and for a book the report type, the first page number and whether the INDEX is in name order.
struct WriterSetup {
  const PrintContext& context;
  const Destination& destination;
  std::string_view title;
  int report_type = 0;
  int first_folio = 1;
  bool name_order = false;
};

// The writers for the destination's format; fails when they cannot be made (a PDF without its
// font), and the destination then does not open.
Status MakePageWriter(const WriterSetup& setup, RunWriters* out);

}  // namespace torv
