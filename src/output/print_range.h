// Which pages to print: odd or even ones only (asked only when the margins swap between odd and
// even pages), and from which page on.
#pragma once

#include "output/pagination.h"
#include "output/print_dialog.h"
#include "session/outcome.h"
#include "settings/index_options.h"

namespace torv {

struct RangeChoice {
  // Abandoned on Esc at the odd/even or the start question.
  Outcome outcome = Outcome::kDone;
  PageRange range;
  // Esc in the first-page entry is no abandon of the questions: the range stays as it was and
  // printing is given up, so the run goes on to read the REFERENCE file and then stops before
  // it writes anything.
  bool prints = true;
};

// The range asked for, starting from `current`.
RangeChoice AskPrintRange(const DecodedOptions& options, PrintDialog& dialog, PageRange current);

}  // namespace torv
