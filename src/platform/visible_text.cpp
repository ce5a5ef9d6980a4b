/*
 * Copies the text byte by byte, spelling each control byte as four characters.
 */
#include "platform/visible_text.h"

namespace torv {

std::string VisibleText(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string visible;
  visible.reserve(text.size());
  for (char c : text) {
    // Where char is signed, 0x80-0xFF would otherwise compare below 0x20 and be escaped.
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      visible += c;
      continue;
    }
    visible += "\\x";
    visible += kHex[byte >> 4];
    visible += kHex[byte & 0x0F];
  }
  return visible;
}

}  // namespace torv
