// Screen attribute bytes as the PC keeps them: the foreground in the low four bits, the background
// in the next three and blink in the top bit.
#pragma once

#include <cstdint>

namespace torv {

// Attribute byte for a foreground 0-31 (16-31 blink) and a background 0-7.
uint8_t AttributeOf(int fg, int bg);

struct Colors {
  int fg = 0;
  int bg = 0;
  bool operator==(const Colors&) const = default;
};
// The inverse of AttributeOf: fg gets 16 added when the blink bit is set.
Colors SplitAttribute(uint8_t attr);

}  // namespace torv
