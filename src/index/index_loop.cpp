#include "index/index_loop.h"

#include "index/index_entry.h"
#include "index/index_heading.h"
#include "output/output_destination.h"
#include "output/page_layout.h"

namespace torv {
namespace {

bool InReport(const DatabaseFiles& files, int person) {
  return person >= 0 && person < static_cast<int>(files.FirstReferenceTable.size()) &&
         files.FirstReferenceTable[person] != 0;
}

}  // namespace

bool IndexLoop(IndexRun& run) {
  if (run.job.Abandoned()) return true;
  ComposeHeading(run);
  run.session.LastKeyCode = 0;
  for (int entry = 1; entry <= run.files.entry_count; ++entry) {
    int person = 0;
    if (!ReadIndexEntry(run.session, run.files, entry, &person)) return false;
    if (!InReport(run.files, person)) {
      // Passing over persons costs no output, so the keyboard is tested here instead.
      if (run.session.console.PollKey()) PauseOutput(run.job);
    } else if (!ComposeEntry(run, person)) {
      return false;
    }
    if (run.job.Abandoned()) break;
  }
  EndReport(run.job);
  return true;
}

}  // namespace torv
