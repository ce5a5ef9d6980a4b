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

namespace {

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }

// Every line of the index passes here, and nearly none holds a control byte: the line is looked
// at sixteen bytes at a time, the last sixteen overlapping those before, so that the look costs
// a few instructions per entry rather than several per byte.
bool HoldsAControl(std::string_view line) {
  using Bytes = unsigned char __attribute__((vector_size(16)));
  constexpr size_t kWidth = sizeof(Bytes);
  if (line.size() < kWidth) return std::any_of(line.begin(), line.end(), IsControl);
  Bytes found = {};
  auto look_at = [&](size_t at) {
    Bytes bytes;
    std::memcpy(&bytes, line.data() + at, kWidth);
    found |= static_cast<Bytes>((bytes < 0x20) | (bytes == 0x7F));
  };
  for (size_t at = 0; at + kWidth < line.size(); at += kWidth) look_at(at);
  look_at(line.size() - kWidth);
  uint64_t halves[2];
  std::memcpy(halves, &found, kWidth);
  return (halves[0] | halves[1]) != 0;
}

}  // namespace

std::string_view WithoutControls(std::string_view line, std::string& storage) {
  if (!HoldsAControl(line)) return line;
  storage.assign(line);
  std::replace_if(storage.begin(), storage.end(), IsControl, kControlStandIn);
  return storage;
}

std::string_view LineText::First(int length) const {
  return std::string_view(text_).substr(
      0, static_cast<size_t>(std::clamp(length, 0, kLineTextLength)));
}

}  // namespace torv
