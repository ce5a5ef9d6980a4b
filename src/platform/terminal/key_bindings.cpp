#include "platform/terminal/key_bindings.h"

#include <curses.h>
#include <term.h>

#include <cstdlib>

namespace torv {
namespace {

struct CodeKey {
  int code;
  Key key;
};

// Standard curses codes. Find/Select are what vt220-style Home/End (ESC [ 1 ~, ESC [ 4 ~) give
// under TERM=xterm; A1/A3/C1/C3 are the corners of a keypad in application mode.
const CodeKey kStandardCodes[] = {
    {KEY_F(1), keys::Scan(keys::kF1)},
    {KEY_F(2), keys::Scan(keys::kF2)},
    {KEY_F(3), keys::Scan(keys::kF3)},
    {KEY_F(4), keys::Scan(keys::kF4)},
    {KEY_F(5), keys::Scan(keys::kF5)},
    {KEY_F(6), keys::Scan(keys::kF6)},
    {KEY_F(7), keys::Scan(keys::kF7)},
    {KEY_F(8), keys::Scan(keys::kF8)},
    {KEY_F(9), keys::Scan(keys::kF9)},
    {KEY_F(10), keys::Scan(keys::kF10)},
    {KEY_HOME, keys::Scan(keys::kHome)},
    {KEY_FIND, keys::Scan(keys::kHome)},
    {KEY_A1, keys::Scan(keys::kHome)},
    {KEY_END, keys::Scan(keys::kEnd)},
    {KEY_SELECT, keys::Scan(keys::kEnd)},
    {KEY_C1, keys::Scan(keys::kEnd)},
    {KEY_PPAGE, keys::Scan(keys::kPgUp)},
    {KEY_A3, keys::Scan(keys::kPgUp)},
    {KEY_NPAGE, keys::Scan(keys::kPgDn)},
    {KEY_C3, keys::Scan(keys::kPgDn)},
    {KEY_UP, keys::Scan(keys::kUp)},
    {KEY_DOWN, keys::Scan(keys::kDown)},
    {KEY_LEFT, keys::Scan(keys::kLeft)},
    {KEY_RIGHT, keys::Scan(keys::kRight)},
    {KEY_IC, keys::Scan(keys::kIns)},
    {KEY_DC, keys::Scan(keys::kDel)},
    {KEY_BTAB, keys::Scan(keys::kShiftTab)},
    {KEY_ENTER, keys::Char(keys::kEnter)},
    {KEY_BACKSPACE, keys::Char(keys::kBackspace)},
};

struct NamedKey {
  const char* capability;
  Key key;
};

// Extended capabilities: Ctrl-End (xterm, tmux, rxvt-unicode) and the linux console's second
// Shift-Tab.
const NamedKey kExtendedCapabilities[] = {
    {"kEND5", keys::Scan(keys::kCtrlEnd)},
    {"kcbt2", keys::Scan(keys::kShiftTab)},
};

struct SequenceKey {
  const char* sequence;
  Key key;
};

// What other terminal families send for the same keys: the linux console's and rxvt's function
// keys (and everyone else's F5, which the linux console lacks), xterm's and vt220's Home/End, the
// modified End of xterm and rxvt, both Shift-Tabs, and the keypad's Enter.
const SequenceKey kAlternatives[] = {
    {"\033[[A", keys::Scan(keys::kF1)},        {"\033[[B", keys::Scan(keys::kF2)},
    {"\033[[C", keys::Scan(keys::kF3)},        {"\033[[D", keys::Scan(keys::kF4)},
    {"\033[[E", keys::Scan(keys::kF5)},        {"\033[15~", keys::Scan(keys::kF5)},
    {"\033[11~", keys::Scan(keys::kF1)},       {"\033[12~", keys::Scan(keys::kF2)},
    {"\033[13~", keys::Scan(keys::kF3)},       {"\033[14~", keys::Scan(keys::kF4)},
    {"\033OP", keys::Scan(keys::kF1)},         {"\033OQ", keys::Scan(keys::kF2)},
    {"\033OR", keys::Scan(keys::kF3)},         {"\033OS", keys::Scan(keys::kF4)},
    {"\033[7~", keys::Scan(keys::kHome)},      {"\033[8~", keys::Scan(keys::kEnd)},
    {"\033[1~", keys::Scan(keys::kHome)},      {"\033[4~", keys::Scan(keys::kEnd)},
    {"\033OH", keys::Scan(keys::kHome)},       {"\033OF", keys::Scan(keys::kEnd)},
    {"\033[H", keys::Scan(keys::kHome)},       {"\033[F", keys::Scan(keys::kEnd)},
    {"\033[1;5F", keys::Scan(keys::kCtrlEnd)}, {"\033[8^", keys::Scan(keys::kCtrlEnd)},
    {"\033[Z", keys::Scan(keys::kShiftTab)},   {"\033\t", keys::Scan(keys::kShiftTab)},
    {"\033OM", keys::Char(keys::kEnter)},
};

// A code above the standard ones that nothing is bound to yet.
int FreeCode() {
  for (int code = KEY_MAX + 1;; ++code) {
    char* bound = keybound(code, 0);
    if (bound == nullptr) return code;
    std::free(bound);
  }
}

// A curses code that already stands for `key`, or a fresh one bound to it.
int CodeFor(std::map<int, Key>& codes, Key key) {
  for (const auto& [code, known] : codes) {
    if (known == key) return code;
  }
  int code = FreeCode();
  codes[code] = key;
  return code;
}

}  // namespace

std::map<int, Key> BindKeys() {
  std::map<int, Key> codes;
  for (const CodeKey& standard : kStandardCodes) codes.emplace(standard.code, standard.key);
  for (const NamedKey& named : kExtendedCapabilities) {
    const char* sequence = tigetstr(named.capability);
    if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) continue;
    int code = key_defined(sequence);
    if (code > 0) codes.emplace(code, named.key);
  }
  for (const SequenceKey& alternative : kAlternatives) {
    int bound = key_defined(alternative.sequence);
    if (bound > 0) {
      // Already known to the terminal description, maybe under another name (kfnd for Home).
      codes.emplace(bound, alternative.key);
    } else if (bound == 0) {
      define_key(alternative.sequence, CodeFor(codes, alternative.key));
    }
    // A negative answer means a longer bound sequence starts with this one: leave it alone.
  }
  return codes;
}

}  // namespace torv
