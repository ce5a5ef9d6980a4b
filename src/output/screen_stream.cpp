/*
 * Draws output bytes on the session's screen grid, splitting them into runs of text at carriage
 * returns and line feeds. The position lives in the screen's cursor, so each write goes on where
 * the cursor stands. Line feeds go through NewLine, which scrolls at the bottom text row and
 * counts lines for the periodic refresh.
 */
#include "output/screen_stream.h"

#include <algorithm>

namespace torv {

Status ScreenStream::Write(std::string_view bytes, size_t* written) {
  *written = bytes.size();
  Screen& screen = session_.screen();
  // The cursor may stand on the message line after a message; output stays above it.
  int row = std::min(screen.CursorRow(), kScreenTextRows);
  int column = screen.CursorColumn();
  screen.SetCursor(row, column);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t stop = bytes.find_first_of("\r\n", start);
    std::string_view run =
        bytes.substr(start, stop == std::string_view::npos ? stop : stop - start);
    if (!run.empty()) {
      screen.Write(screen.CursorRow(), screen.CursorColumn(), run, session_.current_attr);
      int after = screen.CursorColumn() + static_cast<int>(run.size());
      // The cursor stops one past the last column; a long run does not wrap.
      screen.SetCursor(screen.CursorRow(), std::min(after, kScreenColumns + 1));
    }
    if (stop == std::string_view::npos) break;
    // A line feed also returns to column 1, so "\n" and "\r\n" end a line alike.
    if (bytes[stop] == '\n') {
      NewLine();
    } else {
      screen.SetCursor(screen.CursorRow(), 1);
    }
    start = stop + 1;
  }
  return Status::Ok();
}

void ScreenStream::NewLine() {
  Screen& screen = session_.screen();
  int row = screen.CursorRow();
  if (row >= kScreenTextRows) {
    screen.ScrollUp(1, kScreenTextRows, session_.current_attr);
    row = kScreenTextRows;
  } else {
    ++row;
  }
  screen.SetCursor(row, 1);
  // The count carries over between writes, so the console is refreshed once per kScreenTextRows
  // line feeds.
  if (++lines_since_refresh_ >= kScreenTextRows) {
    lines_since_refresh_ = 0;
    session_.console.Refresh();
  }
}

}  // namespace torv
