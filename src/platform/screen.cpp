/*
 * Keeps the text grid in one row-major array and translates 1-based coordinates into it. Drawing
 * goes through bounds-checked writes that advance the generation counter, whereas cursor changes
 * leave it alone.
 */
#include "platform/screen.h"

#include <algorithm>

namespace torv {

Cell Screen::At(int row, int column) const {
  if (!Inside(row, column)) return Cell{};
  // Row 2, column 1 gives index 80, the first cell after row 1's 0 to 79.
  return cells_[(row - 1) * kScreenColumns + (column - 1)];
}

void Screen::Put(int row, int column, uint8_t ch, uint8_t attr) {
  if (!Inside(row, column)) return;
  CellAt(row, column) = Cell{ch, attr};
  ++generation_;
}

void Screen::Write(int row, int column, std::string_view bytes, uint8_t attr) {
  for (char c : bytes) Put(row, column++, static_cast<uint8_t>(c), attr);
}

void Screen::Fill(int row, int first_column, int last_column, uint8_t ch, uint8_t attr) {
  for (int column = first_column; column <= last_column; ++column) Put(row, column, ch, attr);
}

void Screen::Clear(uint8_t attr) {
  cells_.fill(Cell{' ', attr});
  ++generation_;
}

void Screen::ScrollUp(int top_row, int bottom_row, uint8_t attr) {
  top_row = std::max(top_row, 1);
  bottom_row = std::min(bottom_row, kScreenRows);
  // Going downwards copies each row before it is overwritten; the reverse order would smear the
  // bottom row over the whole region.
  for (int row = top_row; row < bottom_row; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      CellAt(row, column) = CellAt(row + 1, column);
    }
  }
  if (bottom_row >= top_row) Fill(bottom_row, 1, kScreenColumns, ' ', attr);
  ++generation_;
}

void Screen::SetCursor(int row, int column) {
  // Unlike a cell write, an outside position is pulled to the nearest edge: row 30 becomes 25.
  cursor_row_ = std::clamp(row, 1, kScreenRows);
  cursor_column_ = std::clamp(column, 1, kScreenColumns);
}

}  // namespace torv
