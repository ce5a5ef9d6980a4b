// Shows the screen grid on the terminal through curses: the 80×25 cells in the top-left corner
// of the terminal, only the cells that changed since the last time (after a resize, all of them
// on a cleared terminal), and the cursor as the grid says. A terminal smaller than 80×25 gets a
// notice with both sizes instead; the grid itself is untouched, so nothing is lost. Where the
// terminal cannot hide the cursor, a hidden cursor waits in the bottom-right cell.
#pragma once

#include <array>
#include <cstdint>

#include "platform/screen.h"
#include "platform/terminal/colour_scheme.h"

namespace torv {

class Presenter {
 public:
  // Sets up the colour pairs of `mode`; curses must be started (start_color for colour modes).
  Presenter(ColourMode mode, bool unicode);

  // Brings the terminal up to date with the grid.
  void Show(const Screen& screen);
  // Forgets what the terminal shows (after a resize), so the next Show draws everything.
  void Invalidate();
  // True while the terminal is too small for the grid.
  bool TooSmall() const;

 private:
  void ShowNotice();
  void DrawCell(int row, int column, Cell cell);
  void PlaceCursor(const Screen& screen);

  ColourMode mode_;
  bool unicode_;
  std::array<Cell, kScreenRows * kScreenColumns> shown_{};
  bool shown_valid_ = false;
  uint64_t shown_generation_ = 0;
  bool notice_shown_ = false;
  int cursor_row_ = 0;
  int cursor_column_ = 0;
  int cursor_visibility_ = -1;
  bool park_cursor_ = false;  // hidden, but the terminal cannot hide it
};

}  // namespace torv
