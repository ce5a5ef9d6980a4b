#include "output/line_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace torv {

void LineText::Put(int position, std::string_view text) {
  int64_t first = std::max<int64_t>(position, 1);
  int64_t skipped = first - position;
  int64_t length = static_cast<int64_t>(text.size());
  if (skipped >= length || first > kLineTextLength) return;
  int64_t count = std::min(length - skipped, kLineTextLength - first + 1);
  std::memcpy(text_.data() + (first - 1), text.data() + skipped, static_cast<size_t>(count));
}

namespace {

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }

}  // namespace

std::string_view WithoutControls(std::string_view line, std::string& storage) {
  if (std::none_of(line.begin(), line.end(), IsControl)) return line;
  storage.assign(line);
  std::replace_if(storage.begin(), storage.end(), IsControl, kControlStandIn);
  return storage;
}

std::string_view LineText::First(int length) const {
  return std::string_view(text_).substr(
      0, static_cast<size_t>(std::clamp(length, 0, kLineTextLength)));
}

}  // namespace torv
