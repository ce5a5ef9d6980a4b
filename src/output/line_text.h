// The line being composed, positions 1 to 255: texts are put in by position, and what falls
// before position 1 or after position 255 is dropped. A line is written up to a length of its
// own choosing, so the positions past that length are simply not sent.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace torv {

inline constexpr int kLineTextLength = 255;

class LineText {
 public:
  // Writes `text` from `position` (1-based).
  void Put(int position, std::string_view text);
  void Blank() { text_.assign(kLineTextLength, ' '); }
  // The character at a position 1-255.
  char At(int position) const { return text_[static_cast<size_t>(position - 1)]; }
  // The positions for a writer that composes in place: [0] is position 1, [254] position 255.
  std::span<char, kLineTextLength> Positions() {
    return std::span<char, kLineTextLength>(text_.data(), kLineTextLength);
  }
  // The first `length` positions (0 to 255).
  std::string_view First(int length) const;

 private:
  std::string text_ = std::string(kLineTextLength, ' ');
};

}  // namespace torv
