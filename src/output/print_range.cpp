/*
 * Turns the answers to at most three questions into a range, starting from the current one. Each
 * answer decides whether the next question is asked.
 */
#include "output/print_range.h"

#include <optional>

namespace torv {

RangeChoice AskPrintRange(const DecodedOptions& options, PrintDialog& dialog, PageRange current) {
  RangeChoice choice{.range = current};
  PageRange& range = choice.range;
  // With OMG at 0 the odd/even question is skipped, so flags left from an earlier range must be
  // cleared here.
  range.odd_only = range.even_only = false;
  if (options.OMG != 0) {  // the margins swap between odd and even pages
    std::optional<PageChoice> pages = dialog.AskWhichPages();
    if (!pages) return {.outcome = Outcome::kAbandoned, .range = current};
    range.odd_only = *pages == PageChoice::kOddOnly;
    range.even_only = *pages == PageChoice::kEvenOnly;
  }
  std::optional<bool> from_start = dialog.AskStartAtBeginning();
  // Esc here keeps the odd/even choice just made, while Esc at the question before returns the
  // current range untouched.
  if (!from_start) return {.outcome = Outcome::kAbandoned, .range = range};
  if (*from_start) {
    range.first_page = 0;
    return choice;
  }
  std::optional<int16_t> first_page = dialog.AskFirstPage(range.first_page);
  if (!first_page) {
    choice.prints = false;
  } else {
    range.first_page = *first_page;
  }
  return choice;
}

}  // namespace torv
