// The program's console: the screen grid, the keyboard and the bell. The real one shows the grid
// on a terminal through curses; the headless one plays a key script against an in-memory grid.
#pragma once

#include <optional>

#include "platform/key.h"
#include "platform/screen.h"

namespace torv {

class Console {
 public:
  virtual ~Console() = default;

  virtual Screen& screen() = 0;
  // Makes the grid visible as it is now.
  virtual void Refresh() = 0;
  // Refreshes, then waits for one key. The headless console ends the process here when its
  // script is used up (it prints the final screen and exits with status 0).
  virtual Key WaitKey() = 0;
  // The test without waiting: takes a key that is already waiting, or returns nullopt at once.
  virtual std::optional<Key> PollKey() = 0;
  virtual void Beep(int frequency_hz, int duration_ticks) = 0;
};

}  // namespace torv
