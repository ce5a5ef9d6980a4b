// How a cell's PC attribute becomes a curses colour pair and video attributes. Kept free of
// curses so that the mapping can be checked on its own; colour numbers are the terminal's
// (ANSI order: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white, 8-15
// their bright forms), which is what curses' COLOR_* constants are.
#pragma once

#include <cstdint>

namespace torv {

enum class ColourMode {
  kSixteen,     // 16 real foreground colours: one pair for each of the 128 combinations
  kEight,       // 8 colours: bright foregrounds are bold, 64 pairs with pair 0 as grey on black
  kMonochrome,  // no colours: background as reverse video, bright as bold
};

// Picks the richest mode the terminal can show in full.
ColourMode ChooseColourMode(bool has_colours, int colours, int colour_pairs);

// The terminal colour (0-15) of a PC colour (0-15): red and blue swap places, as do cyan and
// brown/yellow.
int TerminalColourOf(int pc_colour);

struct CellLook {
  int pair = 0;        // the colour pair to draw with (0 in monochrome)
  int foreground = 7;  // the pair's terminal colours
  int background = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const CellLook&) const = default;
};

// The look of a cell attribute (foreground bits 0-3, background bits 4-6, blink bit 7).
CellLook LookOf(ColourMode mode, uint8_t attribute);

}  // namespace torv
