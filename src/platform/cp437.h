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
// UTF-8 of a code point.
void AppendUtf8(std::string& out, char32_t code_point);
// Text for a spooler: bytes 0x80-0xFF become their UTF-8 glyphs; bytes below 0x80 (line ends and
// form feeds among them) pass unchanged.
std::string Cp437TextToUtf8(std::string_view bytes);
// The length of the UTF-8 sequence that text starts with (1 for a byte that starts none, 0 for
// an empty text).
size_t Utf8Length(std::string_view text);
// True when text is exactly one well-formed UTF-8 character, which *code_point receives.
bool DecodeOneUtf8(std::string_view text, char32_t* code_point);

}  // namespace torv
