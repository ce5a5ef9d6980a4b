#include "output/print_range.h"

#include <optional>

namespace torv {
namespace {

Outcome AskOddOrEven(PrintJob& job) {
  PageRange& range = job.page.range;
  range.odd_only = range.even_only = false;
  if (job.options.OMG == 0) return Outcome::kDone;  // same margins on every page
  std::optional<PageChoice> choice = job.dialog.AskWhichPages();
  if (!choice) return Outcome::kAbandoned;
  range.odd_only = *choice == PageChoice::kOddOnly;
  range.even_only = *choice == PageChoice::kEvenOnly;
  return Outcome::kDone;
}

void AskFirstPage(PrintJob& job) {
  int16_t& first_page = job.page.range.first_page;
  std::optional<int16_t> chosen = job.dialog.AskFirstPage(first_page);
  if (!chosen) {
    job.abandoned = true;
    return;
  }
  first_page = *chosen;
}

}  // namespace

Outcome AskPrintRange(PrintJob& job) {
  Outcome odd_or_even = AskOddOrEven(job);
  if (odd_or_even != Outcome::kDone) return odd_or_even;
  std::optional<bool> from_start = job.dialog.AskStartAtBeginning();
  if (!from_start) return Outcome::kAbandoned;
  if (*from_start) {
    job.page.range.first_page = 0;
  } else {
    AskFirstPage(job);
  }
  return Outcome::kDone;
}

}  // namespace torv
