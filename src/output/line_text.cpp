/*
 * Keeps one fixed line of 255 characters and clips what is put into it at both ends.
 */
#include "output/line_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace torv {

void LineText::Put(int position, std::string_view text) {
  // "ABCDE" at position -2 skips 3 characters and puts "DE" at position 1. The 64-bit sums cannot
  // overflow for extreme positions.
  int64_t first = std::max<int64_t>(position, 1);
  int64_t skipped = first - position;
  int64_t length = static_cast<int64_t>(text.size());
  if (skipped >= length || first > kLineTextLength) return;
  int64_t count = std::min(length - skipped, kLineTextLength - first + 1);
  std::memcpy(text_.data() + (first - 1), text.data() + skipped, static_cast<size_t>(count));
}

std::string_view LineText::First(int length) const {
  return std::string_view(text_).substr(
      0, static_cast<size_t>(std::clamp(length, 0, kLineTextLength)));
}

}  // namespace torv
