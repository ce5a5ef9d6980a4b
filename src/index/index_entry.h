// One person's entry: a line of the columns (name, dates, sex, RID), the relationship label and
// the first reference right-aligned at the end of the line, then continuation lines that list the
// other references after "Other REF:", separated by ", ". Each line goes to the job.
//
// Every text stays inside its area: the columns end before the label, the label before the
// reference column, and a reference too long for its place is cut to the positions it may use
// (keeping its last characters), so no line runs past the text width.
#pragma once

#include "index/index_run.h"

namespace torv {

inline constexpr int kContinuationStart = 17;

// Prints the entry of person `person`, whose FirstReferenceTable entry is not 0, and answers
// whether printing goes on; returns at once after the line at which the user gave up. Fails when
// a reader refused a record; the task then ends.
IndexStep ComposeEntry(IndexRun& run, int person);

}  // namespace torv
