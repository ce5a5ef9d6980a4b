// Which curses key codes are which of the program's keys, for whatever TERM says and whatever
// family of sequences the terminal really sends (tmux sends its own). The terminal's own
// description (keypad) comes first; then every known alternative sequence that it does not
// define is bound with define_key(); extended capabilities (Ctrl-End's kEND5, kcbt2) are found
// by name, because curses numbers them afresh in each run.
#pragma once

#include <map>

#include "platform/key.h"

namespace torv {

// Binds the alternatives on the current curses screen (keypad must be on) and returns the key
// of every curses code that stands for one of the program's keys.
std::map<int, Key> BindKeys();

}  // namespace torv
