// What a screen byte shows as when the terminal cannot take Unicode (a non-UTF-8 locale): box
// and block glyphs come from the terminal's line-drawing set, everything else from ASCII, so no
// cell is ever blank for want of a glyph. Free of curses: a line-drawing glyph is named by its
// letter in the line-drawing set (the alternate character set's 'q' is ─), which curses maps to
// the terminal's own sequence or to an ASCII stand-in of its own.
#pragma once

#include <cstdint>

namespace torv {

struct GlyphFallback {
  bool line_drawing = false;  // true: `ch` is a letter of the line-drawing set
  char ch = ' ';
};

GlyphFallback FallbackOf(uint8_t byte);

}  // namespace torv
