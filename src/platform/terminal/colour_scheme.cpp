#include "platform/terminal/colour_scheme.h"

#include <array>

namespace torv {
namespace {

// PC order is blue-green-red in bits 0-2; the terminal's is red-green-blue.
constexpr std::array<int, 8> kTerminalOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// What a PC background becomes without colours, by PC colour number.
enum class Ground { kPlain, kUnderlined, kReversed };
constexpr std::array<Ground, 8> kGroundOfPcBackground = {
    Ground::kPlain,      Ground::kPlain,      Ground::kReversed, Ground::kReversed,
    Ground::kUnderlined, Ground::kUnderlined, Ground::kReversed, Ground::kReversed};

constexpr int kPairsForSixteen = 1 + 16 * 8;
constexpr int kPairsForEight = 8 * 8;

}  // namespace

ColourMode ChooseColourMode(bool has_colours, int colours, int colour_pairs) {
  if (!has_colours) return ColourMode::kMonochrome;
  if (colours >= 16 && colour_pairs >= kPairsForSixteen) return ColourMode::kSixteen;
  if (colours >= 8 && colour_pairs >= kPairsForEight) return ColourMode::kEight;
  return ColourMode::kMonochrome;
}

int TerminalColourOf(int pc_colour) { return kTerminalOfPc[pc_colour & 7] + (pc_colour & 8); }

CellLook LookOf(ColourMode mode, uint8_t attribute) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  CellLook look;
  look.blink = (attribute & 0x80) != 0;
  switch (mode) {
    case ColourMode::kSixteen:
      // Pair 0 is never used here: curses draws it in the terminal's own default colours.
      look.pair = 1 + background * 16 + foreground;
      look.foreground = TerminalColourOf(foreground);
      look.background = TerminalColourOf(background);
      break;
    case ColourMode::kEight:
      // Counting foregrounds downwards puts light grey on black, the one combination that pair 0
      // (fixed by curses) shows, at pair 0; the other 63 fit in pairs 1-63.
      look.foreground = TerminalColourOf(foreground & 7);
      look.background = TerminalColourOf(background);
      look.pair = background * 8 + (7 - (foreground & 7));
      look.bold = (foreground & 8) != 0;
      break;
    case ColourMode::kMonochrome: {
      Ground ground = kGroundOfPcBackground[background];
      look.reverse = ground == Ground::kReversed;
      look.underline = ground == Ground::kUnderlined;
      look.bold = foreground > 8;
      break;
    }
  }
  return look;
}

}  // namespace torv
