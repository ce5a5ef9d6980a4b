// Code page 437, the PC character set of the screen cells and the database texts, as Unicode.
// Bytes 0x01-0x1F and 0x7F are the screen glyphs (☺ … ▼, ⌂), not control characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace torv {

// The Unicode code point shown for a screen byte (0x00 shows as a blank).
char32_t Cp437ToUnicode(uint8_t byte);
// UTF-8 of a code point.
void AppendUtf8(std::string& out, char32_t code_point);
// Text for a spooler: bytes 0x80-0xFF become their UTF-8 glyphs; bytes below 0x80 (line ends and
// form feeds among them) pass unchanged.
std::string Cp437TextToUtf8(std::string_view bytes);

}  // namespace torv
