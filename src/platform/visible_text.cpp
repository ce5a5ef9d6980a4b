/*
 * Copies a text byte by byte into a new string, spelling control bytes out as escapes on the way.
 * The two-byte C1 test comes before the single-byte one, because both bytes of such a pair lie
 * above 0x7F and would otherwise pass as letters.
 */
#include "platform/visible_text.h"

namespace torv {
namespace {

void AppendEscape(std::string& visible, unsigned char byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  visible += "\\x";
  visible += kHex[byte >> 4];
  visible += kHex[byte & 0x0F];
}

bool IsC1ControlInUtf8(std::string_view text, size_t at) {
  return at + 1 < text.size() && static_cast<unsigned char>(text[at]) == 0xC2 &&
         static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
         static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

}  // namespace

std::string VisibleText(std::string_view text) {
  std::string visible;
  visible.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    auto byte = static_cast<unsigned char>(text[at]);
    if (IsC1ControlInUtf8(text, at)) {
      AppendEscape(visible, byte);
      // Consumes the pair's second byte here, so the loop does not visit it again.
      AppendEscape(visible, static_cast<unsigned char>(text[++at]));
    } else if (byte >= 0x20 && byte != 0x7F) {
      visible += text[at];
    } else {
      AppendEscape(visible, byte);
    }
  }
  return visible;
}

}  // namespace torv
