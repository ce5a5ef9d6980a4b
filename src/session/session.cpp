/*
 * Turns colour roles into attribute bytes and writes text in the colours set last. The cursor is
 * moved past each text, so successive WriteAtCursor calls continue one another.
 */
#include "session/session.h"

#include "session/attributes.h"

namespace torv {

uint8_t Session::RoleAttribute(int role) const {
  auto color = [role](const std::vector<int16_t>& colors, int fallback) {
    return (role >= 0 && static_cast<size_t>(role) < colors.size()) ? colors[role] : fallback;
  };
  int fg = color(suite.ColorFg, 7);
  int bg = color(suite.ColorBg, 0);
  // Values are trusted but must still give a byte: reduce them into their ranges.
  fg = ((fg % 32) + 32) % 32;
  // A C++ remainder keeps the sign of the dividend: -3 % 8 is -3, and adding 8 before the second
  // remainder gives 5.
  bg = ((bg % 8) + 8) % 8;
  return AttributeOf(fg, bg);
}

void Session::Write(int row, int column, std::string_view text) {
  screen().Write(row, column, text, current_attr);
  screen().SetCursor(row, column + static_cast<int>(text.size()));
}

void Session::WriteAtCursor(std::string_view text) {
  Write(screen().CursorRow(), screen().CursorColumn(), text);
}

void Session::Beep() { console.Beep(suite.BeepFrequency, suite.BeepDuration); }

}  // namespace torv
