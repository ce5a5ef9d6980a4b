// The console on the real terminal (ncursesw): the presenter that shows the screen grid in the
// top-left 80×25 cells, the keyboard decoder, the bell, and the terminal's life cycle (start,
// restore on exit, on signals and on crashes). Only this folder includes curses.
//
// Esc is delivered 25 ms after it arrives (the user's ESCDELAY when set). Run inside tmux, a
// person's Esc first waits out tmux's own escape-time (500 ms unless set lower in tmux.conf).
#pragma once

#include <memory>

#include "platform/console.h"
#include "platform/status.h"

namespace torv {

class TerminalConsole : public Console {
 public:
  // Takes over the terminal. Fails (with the reason) before anything is drawn when standard
  // input/output is no terminal, TERM names no known terminal type, or the terminal cannot move
  // the cursor (dumb). May be called again after Stop (when an exec failed).
  static Status Start(std::unique_ptr<TerminalConsole>* console);
  // Hands the terminal back in its normal state.
  ~TerminalConsole() override;

  // Restores the terminal now (before exec'ing a sibling or printing a fatal message); the
  // console must not be used afterwards.
  virtual void Stop() = 0;
};

}  // namespace torv
