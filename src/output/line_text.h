// The line being composed, positions 1 to 255: texts are put in by position, and what falls
// before position 1 or after position 255 is dropped. A line is written up to a length of its
// own choosing, so the positions past that length are simply not sent.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace torv {

inline constexpr int kLineTextLength = 255;

// What stands in a printed line for a control byte (below 0x20, and 0x7F) that a name, a title
// or a label of the data holds: on a printer or a terminal the byte would act (a form feed ejects
// a page, Esc starts a printer's command). The code page's black square, U+25A0.
inline constexpr char kControlStandIn = '\xFE';

// `line` with each control byte replaced by kControlStandIn, kept in `storage` when it holds any;
// `line` itself otherwise.
std::string_view WithoutControls(std::string_view line, std::string& storage);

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
