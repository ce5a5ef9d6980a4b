// The terminal's keyboard: turns what curses reads into the program's keys. Enter is 13 whether
// the terminal sends 10, 13 or keypad Enter; Backspace is 8 for 8, 127 and the terminal's
// Backspace key; a typed character that the PC character set has becomes its byte; Alt+1 ...
// Alt+9 and Alt+0 (Esc and the digit within the escape delay) are F1 ... F10. An escape
// sequence that no binding knows is read to its end and dropped, so it never types anything.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/key.h"

namespace torv {

// The key of a typed character (a Unicode code point); nullopt when the PC character set has no
// such character.
std::optional<Key> KeyOfCharacter(char32_t character);

struct KeyEvent {
  enum class Kind {
    kNothing,  // no input was waiting (only when not waiting)
    kKey,
    kResize,   // the terminal changed its size
    kDropped,  // input that is no key of the program (an unknown sequence or key)
  };
  Kind kind = Kind::kNothing;
  Key key;
};

class Keyboard {
 public:
  // Binds the key sequences; call once curses has started with keypad on.
  void Start();
  // Reads one input. With `wait` it blocks until there is one; without, it returns kNothing at
  // once when curses has no input waiting (a lone Esc still takes the escape delay to tell
  // apart from a sequence).
  KeyEvent Read(bool wait);

  struct RawInput {
    bool function_key = false;  // a curses key code rather than a character
    uint32_t value = 0;
  };

 private:
  // One input from curses, waiting up to timeout_ms (-1: without limit).
  std::optional<RawInput> ReadRaw(int timeout_ms);
  KeyEvent Decode(RawInput input);
  KeyEvent AfterEscape();
  void DropControlSequence();

  std::map<int, Key> function_keys_;
  // Input read while looking past an Esc that belongs to the next key.
  std::optional<RawInput> pushback_;
};

}  // namespace torv
