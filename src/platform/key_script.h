// The headless runner's key script: tokens separated by white space, `#` to the end of the line a
// comment.
//
//   F1 … F10, Enter Esc Tab BackTab Backspace Space, Home End PgUp PgDn Left Right Up Down Ins Del
//   CtrlEnd        those keys (BackTab is Shift-Tab)
//   one character  that character (a UTF-8 glyph of the PC character set gives its byte)
//   "text"         each character in turn; \" and \\ stand for " and \, any other \ is itself
//   ~KEY           KEY (any of the above, a text too) pressed while the program is busy
//   screen         write the screen at that moment
//
// A lone `~` is refused; `~~` is the tilde pressed while busy (a plain tilde is "~").
#pragma once

#include <string_view>
#include <vector>

#include "platform/key.h"
#include "platform/status.h"

namespace torv {

struct ScriptStep {
  enum class Kind { kKey, kScreen };
  Kind kind = Kind::kKey;
  Key key;
  bool busy = false;  // the key was pressed while the program was busy (`~`)
  bool operator==(const ScriptStep&) const = default;
};

// Parses a whole script. On failure nothing is returned and the message names the line and the
// token ("line 3: unknown token \"F11\"").
Status ParseKeyScript(std::string_view text, std::vector<ScriptStep>* steps);

}  // namespace torv
