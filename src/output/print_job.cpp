#include "output/print_job.h"

#include <algorithm>
#include <cstring>

namespace torv {

void PrintJob::PutText(int position, std::string_view text) {
  // Characters that would fall before position 1 or after position 255 are dropped.
  if (page.LineText.size() != kLineTextLength) page.LineText.resize(kLineTextLength, ' ');
  int64_t first = std::max<int64_t>(position, 1);
  int64_t skipped = first - position;
  int64_t length = static_cast<int64_t>(text.size());
  if (skipped >= length || first > kLineTextLength) return;
  int64_t count = std::min(length - skipped, kLineTextLength - first + 1);
  std::memcpy(page.LineText.data() + (first - 1), text.data() + skipped,
              static_cast<size_t>(count));
}

std::string_view PrintJob::PrinterParam(size_t index) const {
  const std::vector<std::string>& params = session.suite.PrinterParams;
  return index < params.size() ? std::string_view(params[index]) : std::string_view();
}

}  // namespace torv
