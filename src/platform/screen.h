// The 80×25 text screen as a grid of cells, each a byte of the PC character set (code page 437)
// and an attribute byte (foreground in bits 0-3, background in bits 4-6, blink in bit 7).
// Rows and columns are 1-based. Everything draws here; a presenter shows it on a terminal, and
// the field editor reads cells back to find fields by their attribute. Writes outside the grid
// are dropped, reads outside it return a blank cell.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace torv {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  Cell At(int row, int column) const;
  void Put(int row, int column, uint8_t ch, uint8_t attr);
  // Writes the bytes from (row, column) rightwards; what passes column 80 is dropped.
  void Write(int row, int column, std::string_view bytes, uint8_t attr);
  void Fill(int row, int first_column, int last_column, uint8_t ch, uint8_t attr);
  void Clear(uint8_t attr);
  // Moves rows top+1..bottom up by one and blanks row bottom in attr.
  void ScrollUp(int top_row, int bottom_row, uint8_t attr);

  void SetCursor(int row, int column);
  int CursorRow() const { return cursor_row_; }
  int CursorColumn() const { return cursor_column_; }
  void ShowCursor(bool visible) { cursor_visible_ = visible; }
  bool CursorVisible() const { return cursor_visible_; }

  // Counts every change of a cell, so a presenter can tell cheaply whether anything moved.
  uint64_t Generation() const { return generation_; }

 private:
  static bool Inside(int row, int column) {
    return row >= 1 && row <= kScreenRows && column >= 1 && column <= kScreenColumns;
  }
  Cell& CellAt(int row, int column) { return cells_[(row - 1) * kScreenColumns + (column - 1)]; }

  std::array<Cell, kScreenRows * kScreenColumns> cells_{};
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  bool cursor_visible_ = false;
  uint64_t generation_ = 0;
};

}  // namespace torv
