/*
 * Packs and unpacks colour bytes arithmetically: 20 on 1 gives 4 + 128 + 16 = 148, which splits
 * back into 20 and 1.
 */
#include "session/attributes.h"

namespace torv {

uint8_t AttributeOf(int fg, int bg) {
  return static_cast<uint8_t>((fg % 16) + 128 * ((fg / 16) % 2) + 16 * (bg % 8));
}

Colors SplitAttribute(uint8_t attr) {
  return Colors{attr % 16 + (attr >= 128 ? 16 : 0), (attr % 128) / 16};
}

}  // namespace torv
