// Code page 437, the PC character set of the screen cells and the database texts, as Unicode.
// Bytes 0x01-0x1F and 0x7F are the screen glyphs (☺ … ▼, ⌂), not control characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torv {

// The Unicode code point shown for a screen byte (0x00 shows as a blank).
char32_t Cp437ToUnicode(uint8_t byte);
// The byte whose glyph is code_point; printable ASCII stands for itself. nullopt when the PC
// character set has no such glyph.
std::optional<uint8_t> UnicodeToCp437(char32_t code_point);
// UTF-8 of a code point; U+FFFD for a surrogate or a number past U+10FFFF, which have none.
void AppendUtf8(std::string& out, char32_t code_point);
// Text for a spooler: bytes 0x80-0xFF become their UTF-8 glyphs; bytes below 0x80 (line ends and
// form feeds among them) pass unchanged.
std::string Cp437TextToUtf8(std::string_view bytes);
// The first character of a UTF-8 text: its code point, or none where the text starts with an
// overlong form, a surrogate, a number past U+10FFFF, a stray continuation byte or a cut
// sequence; and the bytes it takes (for a fault, the longest start of a sequence that could have
// been one, at least 1; 0 for an empty text).
struct Utf8Character {
  std::optional<char32_t> code_point;
  size_t length = 0;
};
Utf8Character NextUtf8(std::string_view text);
// NextUtf8(text).length.
size_t Utf8Length(std::string_view text);
// True when text is exactly one well-formed UTF-8 character, which *code_point receives.
bool DecodeOneUtf8(std::string_view text, char32_t* code_point);

}  // namespace torv
