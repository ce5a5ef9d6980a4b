// What a print run's output is made by: the writer of its pages and, for a format that sets the
// index itself from the entries (the book), the sink the entries go to. The sink belongs to the
// page writer's object and lives as long as it.
#pragma once

#include <memory>

#include "entries/entry_sink.h"
#include "output/page_writer.h"

namespace torv {

struct RunWriters {
  std::unique_ptr<PageWriter> pages;
  EntrySink* entries = nullptr;  // null: the run's entries go nowhere but into its lines
};

}  // namespace torv
