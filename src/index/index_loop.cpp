/*
 * Walks the INDEX entries from 1, composing an entry or passing the person over; either can end
 * the loop by a give-up, which still leads to EndReport, while a failed read returns without it.
 */
#include "index/index_loop.h"

#include "index/index_entry.h"
#include "index/index_heading.h"

namespace torv {
namespace {

bool InReport(const DatabaseFiles& files, int person) {
  return person >= 0 && person < static_cast<int>(files.FirstReferenceTable.size()) &&
         files.FirstReferenceTable[person] != 0;
}

}  // namespace

Status IndexLoop(IndexRun& run) {
  ComposeHeading(run);
  for (int entry = 1; entry <= run.files.entry_count; ++entry) {
    int person = 0;
    Status read = ReadIndexEntry(run.files, entry, &person);
    if (!read.ok()) return read;
    if (!InReport(run.files, person)) {
      run.given_up = run.job.PassOver() == PrintAnswer::kGivenUp;
    } else {
      read = ComposeEntry(run, person);
      if (!read.ok()) return read;
    }
    if (run.given_up) break;
  }
  // Only sets the flag, so a give-up inside the loop is not cleared by a normal end.
  if (run.job.EndReport() == PrintAnswer::kGivenUp) run.given_up = true;
  return Status::Ok();
}

}  // namespace torv
