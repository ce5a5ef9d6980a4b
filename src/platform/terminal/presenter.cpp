#include "platform/terminal/presenter.h"

#include <curses.h>

#include <string>

#include "platform/cp437.h"
#include "platform/terminal/glyph_fallback.h"

namespace torv {

Presenter::Presenter(ColourMode mode, bool unicode) : mode_(mode), unicode_(unicode) {
  // Every attribute is visited; each pair gets the same colours from every attribute using it.
  for (int attribute = 0; attribute < 0x80; ++attribute) {
    CellLook look = LookOf(mode_, static_cast<uint8_t>(attribute));
    if (look.pair == 0) continue;
    init_pair(static_cast<short>(look.pair), static_cast<short>(look.foreground),
              static_cast<short>(look.background));
  }
}

bool Presenter::TooSmall() const { return LINES < kScreenRows || COLS < kScreenColumns; }

void Presenter::Invalidate() {
  shown_valid_ = false;
  notice_shown_ = false;
}

void Presenter::Show(const Screen& screen) {
  if (TooSmall()) {
    if (!notice_shown_) ShowNotice();
    return;
  }
  if (shown_valid_ && screen.Generation() == shown_generation_ &&
      cursor_visibility_ == (screen.CursorVisible() ? 1 : 0) && cursor_row_ == screen.CursorRow() &&
      cursor_column_ == screen.CursorColumn()) {
    return;
  }
  if (!shown_valid_) erase();  // also blanks whatever lies beyond 80×25
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      Cell cell = screen.At(row, column);
      Cell& shown = shown_[(row - 1) * kScreenColumns + (column - 1)];
      if (shown_valid_ && shown == cell) continue;
      DrawCell(row, column, cell);
      shown = cell;
    }
  }
  shown_valid_ = true;
  shown_generation_ = screen.Generation();
  PlaceCursor(screen);
  refresh();
}

void Presenter::ShowNotice() {
  std::string size = "need " + std::to_string(kScreenColumns) + "x" + std::to_string(kScreenRows) +
                     ", have " + std::to_string(COLS) + "x" + std::to_string(LINES);
  attrset(A_NORMAL);
  erase();
  mvaddnstr(0, 0, size.c_str(), COLS);
  if (LINES > 1) mvaddnstr(1, 0, "Enlarge the terminal to go on.", COLS);
  curs_set(0);
  cursor_visibility_ = -1;
  refresh();
  notice_shown_ = true;
}

// The bottom-right cell reports ERR (the cursor cannot move past it) although curses draws it,
// so the results of the drawing calls are not checked.
void Presenter::DrawCell(int row, int column, Cell cell) {
  CellLook look = LookOf(mode_, cell.attr);
  attr_t video = (look.bold ? A_BOLD : A_NORMAL) | (look.blink ? A_BLINK : A_NORMAL) |
                 (look.reverse ? A_REVERSE : A_NORMAL) | (look.underline ? A_UNDERLINE : A_NORMAL);
  if (unicode_) {
    wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
    cchar_t glyph;
    setcchar(&glyph, text, video, static_cast<short>(look.pair), nullptr);
    mvadd_wch(row - 1, column - 1, &glyph);
    return;
  }
  GlyphFallback fallback = FallbackOf(cell.ch);
  chtype glyph = fallback.line_drawing
                     ? NCURSES_ACS(fallback.ch)
                     : static_cast<chtype>(static_cast<unsigned char>(fallback.ch));
  mvaddch(row - 1, column - 1, glyph | video | static_cast<chtype>(COLOR_PAIR(look.pair)));
}

// A terminal that cannot hide the cursor (vt100) gets it parked in the bottom-right cell, the end
// of the message line, where it blinks inside no label or field.
void Presenter::PlaceCursor(const Screen& screen) {
  int visibility = screen.CursorVisible() ? 1 : 0;
  // curs_set fails when the terminal has no capability for the visibility asked for.
  if (visibility != cursor_visibility_) park_cursor_ = curs_set(visibility) == ERR && !visibility;
  cursor_visibility_ = visibility;
  cursor_row_ = screen.CursorRow();
  cursor_column_ = screen.CursorColumn();
  if (park_cursor_) {
    move(kScreenRows - 1, kScreenColumns - 1);
  } else {
    move(cursor_row_ - 1, cursor_column_ - 1);
  }
}

}  // namespace torv
