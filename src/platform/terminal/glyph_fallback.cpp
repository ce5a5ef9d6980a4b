#include "platform/terminal/glyph_fallback.h"

#include <string_view>

namespace torv {
namespace {

// The nearest ASCII character of every byte, 16 to a line. 0x00, 0x20 and 0xFF (no-break space)
// are the only blanks.
constexpr std::string_view kAscii =
    " @@*****#o#mfdd*"
    "><|!PS_|^v><L-^v"
    " !\"#$%&'()*+,-./"
    "0123456789:;<=>?"
    "@ABCDEFGHIJKLMNO"
    "PQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmno"
    "pqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGpSsutFOOd8fen"
    "=+><()/~o..vn2# ";
static_assert(kAscii.size() == 256);

// Line-drawing letters of 0xB0-0xDF: shades, single and double lines (double lines fall back
// to single ones) and blocks.
constexpr std::string_view kBoxLetters =
    "aahxuuukkuxkjjjk"
    "mvwtqnttmlvwtqnv"
    "vwwmmllnnjl00000";
static_assert(kBoxLetters.size() == 48);

struct SymbolLetter {
  uint8_t byte;
  char letter;
};
// Symbols outside the box range that the line-drawing set also has.
constexpr SymbolLetter kSymbolLetters[] = {
    {0x04, '`'}, {0x07, '~'}, {0x18, '-'}, {0x19, '.'}, {0x1A, '+'}, {0x1B, ','}, {0x9C, '}'},
    {0xE3, '{'}, {0xF1, 'g'}, {0xF2, 'z'}, {0xF3, 'y'}, {0xF8, 'f'}, {0xF9, '~'}, {0xFE, '0'}};

}  // namespace

GlyphFallback FallbackOf(uint8_t byte) {
  if (byte >= 0xB0 && byte <= 0xDF) return {true, kBoxLetters[byte - 0xB0]};
  for (const SymbolLetter& symbol : kSymbolLetters) {
    if (symbol.byte == byte) return {true, symbol.letter};
  }
  return {false, kAscii[byte]};
}

}  // namespace torv
