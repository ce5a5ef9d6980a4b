// The web index's writers for a run whose destination's format is the web: the entries go to a
// sink that keeps them, the text pages' lines go nowhere, and when the report is complete the
// entries are filed as the book files them (filing/filed_index.h) and written as a folder of web
// pages (html/web_index.h) in place of the destination's folder. The folder is made when the
// run starts, so a name that is not the program's own folder is refused before anything prints;
// a run that ends early writes nothing and leaves the old folder whole.
#pragma once

#include "output/page_formats.h"
#include "output/run_writers.h"
#include "platform/status.h"

namespace torv {

// Fails when the run has no web choice, when the destination is anything but nothing or a folder
// the program made, or when the new folder cannot be made.
Status MakeWebPages(const WriterSetup& setup, RunWriters* out);

}  // namespace torv
