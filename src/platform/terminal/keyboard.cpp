#include "platform/terminal/keyboard.h"

#include <curses.h>

#include "platform/cp437.h"
#include "platform/terminal/key_bindings.h"

namespace torv {
namespace {

// How long the rest of an escape sequence may take to arrive once it has begun. The bytes of a
// sequence come together; the wait only runs out on a sequence that was cut off.
constexpr int kSequenceGapMs = 50;

bool IsCharacter(const Keyboard::RawInput& input, uint32_t character) {
  return !input.function_key && input.value == character;
}

// Alt+1 ... Alt+9 and Alt+0 (Esc and the digit together) are F1 ... F10, for terminals that keep
// F1 (help) or F10 (their menu) for themselves.
static_assert(keys::kF10 == keys::kF1 + 9, "F1 ... F10 are consecutive scan codes");
std::optional<Key> FunctionKeyOfAltDigit(const Keyboard::RawInput& input) {
  if (input.function_key || input.value < '0' || input.value > '9') return std::nullopt;
  int number = input.value == '0' ? 10 : static_cast<int>(input.value - '0');
  return keys::Scan(keys::kF1 + number - 1);
}

}  // namespace

std::optional<Key> KeyOfCharacter(char32_t character) {
  if (character == '\n' || character == '\r') return keys::Char(keys::kEnter);
  if (character == 0x08 || character == 0x7F) return keys::Char(keys::kBackspace);
  if (character < 0x80) return keys::Char(static_cast<int>(character));
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    if (Cp437ToUnicode(static_cast<uint8_t>(byte)) == character) return keys::Char(byte);
  }
  return std::nullopt;
}

void Keyboard::Start() { function_keys_ = BindKeys(); }

KeyEvent Keyboard::Read(bool wait) {
  std::optional<RawInput> input;
  if (pushback_) {
    input = pushback_;
    pushback_.reset();
  } else {
    input = ReadRaw(wait ? -1 : 0);
  }
  if (!input) return KeyEvent{};
  return Decode(*input);
}

std::optional<Keyboard::RawInput> Keyboard::ReadRaw(int timeout_ms) {
  wtimeout(stdscr, timeout_ms);
  wint_t value = 0;
  int status = wget_wch(stdscr, &value);
  if (status == ERR) return std::nullopt;
  return RawInput{status == KEY_CODE_YES, static_cast<uint32_t>(value)};
}

KeyEvent Keyboard::Decode(RawInput input) {
  if (input.function_key) {
    if (input.value == KEY_RESIZE) return KeyEvent{KeyEvent::Kind::kResize, {}};
    auto found = function_keys_.find(static_cast<int>(input.value));
    if (found == function_keys_.end()) return KeyEvent{KeyEvent::Kind::kDropped, {}};
    return KeyEvent{KeyEvent::Kind::kKey, found->second};
  }
  if (input.value == keys::kEsc) return AfterEscape();
  std::optional<Key> key = KeyOfCharacter(static_cast<char32_t>(input.value));
  if (!key) return KeyEvent{KeyEvent::Kind::kDropped, {}};
  return KeyEvent{KeyEvent::Kind::kKey, *key};
}

// Curses hands over a bare Esc either after the escape delay (a lone Esc) or because the bytes
// after it matched no binding; those bytes are then waiting in its queue. So a digit found
// waiting came with the Esc (Alt+digit); one typed after the delay is a key of its own.
KeyEvent Keyboard::AfterEscape() {
  const KeyEvent escape{KeyEvent::Kind::kKey, keys::Char(keys::kEsc)};
  std::optional<RawInput> next = ReadRaw(0);
  if (!next) return escape;
  if (IsCharacter(*next, '[')) {
    DropControlSequence();
    return KeyEvent{KeyEvent::Kind::kDropped, {}};
  }
  if (IsCharacter(*next, 'O')) {
    std::optional<RawInput> final_byte = ReadRaw(kSequenceGapMs);
    if (final_byte &&
        (final_byte->function_key || final_byte->value < 0x40 || final_byte->value > 0x7E)) {
      pushback_ = final_byte;
    }
    return KeyEvent{KeyEvent::Kind::kDropped, {}};
  }
  if (std::optional<Key> function_key = FunctionKeyOfAltDigit(*next)) {
    return KeyEvent{KeyEvent::Kind::kKey, *function_key};
  }
  // Esc followed by an ordinary key (or another Esc): both are keys.
  pushback_ = next;
  return escape;
}

// Reads the rest of "ESC [": parameter bytes 0x30-0x3F, intermediate bytes 0x20-0x2F, and the
// final byte 0x40-0x7E. Anything else ends the sequence and is kept as the next input.
void Keyboard::DropControlSequence() {
  for (;;) {
    std::optional<RawInput> input = ReadRaw(kSequenceGapMs);
    if (!input) return;
    if (input->function_key || input->value < 0x20 || input->value > 0x7E) {
      pushback_ = input;
      return;
    }
    if (input->value >= 0x40) return;
  }
}

}  // namespace torv
