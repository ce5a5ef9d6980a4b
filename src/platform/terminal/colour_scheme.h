// How a cell's PC attribute becomes a curses colour pair and video attributes. Kept free of
// curses so that the mapping can be checked on its own; colour numbers are the terminal's
// (ANSI order: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white, 8-15
// their bright forms), which is what curses' COLOR_* constants are.
//
// A terminal without colours (vt100, vt220) shows the PC attribute with the video attributes it
// has, so that a field stands out from its label as it does in colour:
//   background black or blue (the screen's usual ground)   normal
//   background red or magenta (dark, but marked)           underline
//   background green, cyan, brown or light grey (fields)   reverse
//   foreground 9-15 (the bright colours)                   bold (dark grey, 8, stays normal:
//                                                          it is dimmer than light grey)
//   blink bit                                              blink, where the terminal has it
// The text itself is shown in the terminal's one colour, so it is readable whatever the colours
// were (even black on black).
#pragma once

#include <cstdint>

namespace torv {

enum class ColourMode {
  kSixteen,     // 16 real foreground colours: one pair for each of the 128 combinations
  kEight,       // 8 colours: bright foregrounds are bold, 64 pairs with pair 0 as grey on black
  kMonochrome,  // no colours: backgrounds as reverse or underline, bright as bold (see above)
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
  bool underline = false;
  bool operator==(const CellLook&) const = default;
};

// The look of a cell attribute (foreground bits 0-3, background bits 4-6, blink bit 7).
CellLook LookOf(ColourMode mode, uint8_t attribute);

}  // namespace torv
