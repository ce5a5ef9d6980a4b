#include "output/print_job.h"

#include <algorithm>

namespace torv {

void PrintJob::PutText(int position, std::string_view text) {
  // Characters that would fall before position 1 or after position 255 are dropped.
  page.LineText.resize(kLineTextLength, ' ');
  int first = std::max(position, 1);
  int skipped = first - position;
  if (skipped >= static_cast<int>(text.size()) || first > kLineTextLength) return;
  size_t count = std::min<size_t>(text.size() - skipped, kLineTextLength - first + 1);
  page.LineText.replace(first - 1, count, text.substr(skipped, count));
}

std::string_view PrintJob::PrinterParam(size_t index) const {
  const std::vector<std::string>& params = session.suite.PrinterParams;
  return index < params.size() ? std::string_view(params[index]) : std::string_view();
}

}  // namespace torv
