// Which pages to print: odd or even ones only (asked only when the margins swap between odd and
// even pages), and from which page on.
#pragma once

#include "output/print_job.h"
#include "session/outcome.h"

namespace torv {

// Sets page.range; abandoned on Esc at the odd/even or the start question. Esc in the first-page
// entry is no abandon of the questions: the range stays as it was and printing is given up, so
// the run goes on to read the REFERENCE file and then stops before it writes anything.
Outcome AskPrintRange(PrintJob& job);

}  // namespace torv
