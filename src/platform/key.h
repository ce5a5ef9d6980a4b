// Key codes as the program sees them: a one-character key gives its character code (Enter 13,
// Esc 27, Backspace 8, Tab 9, letters, digits, bytes 128-255); a two-character key (function and
// cursor keys) gives its scan code with `extended` set.
#pragma once

namespace torv {

struct Key {
  int code = 0;
  bool extended = false;
  bool operator==(const Key&) const = default;
};

namespace keys {

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;

// Scan codes of the extended keys.
inline constexpr int kShiftTab = 15;
inline constexpr int kF1 = 59;
inline constexpr int kF2 = 60;
inline constexpr int kF3 = 61;
inline constexpr int kF4 = 62;
inline constexpr int kF5 = 63;
inline constexpr int kF6 = 64;
inline constexpr int kF7 = 65;
inline constexpr int kF8 = 66;
inline constexpr int kF9 = 67;
inline constexpr int kF10 = 68;
inline constexpr int kHome = 71;
inline constexpr int kUp = 72;
inline constexpr int kPgUp = 73;
inline constexpr int kLeft = 75;
inline constexpr int kRight = 77;
inline constexpr int kEnd = 79;
inline constexpr int kDown = 80;
inline constexpr int kPgDn = 81;
inline constexpr int kIns = 82;
inline constexpr int kDel = 83;
inline constexpr int kCtrlEnd = 117;

constexpr Key Char(int code) { return Key{code, false}; }
constexpr Key Scan(int code) { return Key{code, true}; }

}  // namespace keys
}  // namespace torv
