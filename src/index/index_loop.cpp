/*
 * Prints the heading, then walks the INDEX entries until they run out, the job stops it or a read
 * fails.
 */
#include "index/index_loop.h"

#include "index/index_entry.h"
#include "index/index_heading.h"

namespace torv {
namespace {

// The bounds are tested first, so a person number outside the table counts as not in the report.
bool InReport(const DatabaseFiles& files, int person) {
  return person >= 0 && person < static_cast<int>(files.FirstReferenceTable.size()) &&
         files.FirstReferenceTable[person] != 0;
}

}  // namespace

IndexStep IndexLoop(IndexRun& run) {
  ComposeHeading(run);
  PrintAnswer answer = PrintAnswer::kGoOn;
  for (int entry = 1; entry <= run.files.entry_count && answer == PrintAnswer::kGoOn; ++entry) {
    int person = 0;
    Status read = ReadIndexEntry(run.files, entry, &person);
    if (!read.ok()) return {.read = std::move(read)};
    if (!InReport(run.files, person)) {
      // The answer to a passed-over entry can end the loop too.
      answer = run.job.PassOver();
      continue;
    }
    IndexStep step = ComposeEntry(run, person);
    if (!step.read.ok()) return step;
    answer = step.answer;
  }
  // The report ends after a give-up too, so that what was printed is kept.
  PrintAnswer ended = run.job.EndReport();
  // A give-up outranks what EndReport answers.
  return {.answer = answer == PrintAnswer::kGivenUp ? answer : ended};
}

}  // namespace torv
