// Fitting the columns of the index to the page width: the text width T between the margins, the
// gap G after each optional column, and the name column widened by the rest of the spare width.
// A page too narrow for the columns is widened when the user goes on; forms too narrow for the
// page are only asked about (lines are cut to the destination's width).
#pragma once

#include "output/print_job.h"
#include "session/outcome.h"

namespace torv {

// What the columns of an index line need: the line's width when no column gets more than it
// must (R, the name column at NW), and how many optional columns share the spare width.
struct ColumnNeeds {
  int required_width = 0;
  int optional_columns = 0;
};

// Sets TextWidth and ColumnGap, widens NW and may widen PW. Abandoned when the user gives up at
// a width question; failed when the settings cannot make a page (its message acknowledged).
Outcome FitPage(PrintJob& job, const ColumnNeeds& needs);

}  // namespace torv
