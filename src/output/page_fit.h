// Fitting the columns of the index to the page width: the text width T between the margins, the
// gap G after each optional column, and the name column widened by the rest of the spare width.
// A page too narrow for the columns is widened when the user goes on; forms too narrow for the
// page are only asked about (lines are cut to the destination's width).
#pragma once

#include "output/print_context.h"
#include "output/print_dialog.h"
#include "session/outcome.h"
#include "settings/index_options.h"

namespace torv {

// What the columns of an index line need: the line's width when no column gets more than it
// must (R, the name column at NW), and how many optional columns share the spare width.
struct ColumnNeeds {
  int required_width = 0;
  int optional_columns = 0;
};

// The page as fitted.
struct PageFit {
  int text_width = 0;  // T
  int gap = 0;         // G
  int name_width = 0;  // NW widened by what the gaps leave over
  int page_width = 0;  // PW, widened when the user went on with a wider page
};

struct FitResult {
  // Abandoned when the user gives up at a width question; failed when the settings cannot make
  // a page (its message acknowledged).
  Outcome outcome = Outcome::kDone;
  PageFit fit;
};

// The forms the destination has, as far as the fit asks about them.
struct FormsToFit {
  int width = 0;
  int length = 0;
  bool checks_width = false;  // the destination takes no line wider than the forms
  // The book lays out its own columns: a page too narrow for the index is widened without a
  // question.
  bool has_page_width = true;
};

FitResult FitPage(const DecodedOptions& options, const ColumnNeeds& needs, const FormsToFit& forms,
                  PrintDialog& dialog);

}  // namespace torv
