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
  if (run.job.abandoned) return Status::Ok();
  ComposeHeading(run);
  run.job.ResumeAfterHeading();
  for (int entry = 1; entry <= run.files.entry_count; ++entry) {
    int person = 0;
    Status read = ReadIndexEntry(run.files, entry, &person);
    if (!read.ok()) return read;
    if (!InReport(run.files, person)) {
      // Passing over persons costs no output, so the keyboard is tested here instead.
      run.job.TestKeyboard();
    } else {
      read = ComposeEntry(run, person);
      if (!read.ok()) return read;
    }
    if (run.job.abandoned) break;
  }
  run.job.EndReport();
  return Status::Ok();
}

}  // namespace torv
