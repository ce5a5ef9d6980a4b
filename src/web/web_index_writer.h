// The web index as a run's writers: a page writer that leaves the text pages' lines and an
// EntrySink that keeps each entry as the filer and the pages take it. At the report's end it
// files them as the book does (filing/filed_index.h) and writes the pages (html/web_index.h)
// into a folder that replaces the destination's whole.
#pragma once

#include "output/run_writers.h"
#include "output/web_writers.h"
#include "platform/status.h"

namespace torv {

// Fails when the filing's locale has no collation, or when the folder cannot be made (a name
// that is not the program's own folder is refused before anything prints).
Status MakeWebIndexWriter(const WebSetup& setup, RunWriters* out);

}  // namespace torv
