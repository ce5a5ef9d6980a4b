// Where things stand on a page of the book, in points from the top left. Margins are mirrored,
// the wider one inside (at the left of a right-hand, odd-numbered page); the type area holds the
// head line (running head and folio) at its top and the columns beneath it. Nothing is drawn
// outside the type area.
#pragma once

#include "platform/status.h"

namespace torv {

struct BookGeometry {
  double paper_width = 0;
  double paper_height = 0;
  double inside = 0;  // margins
  double outside = 0;
  double top = 0;
  double bottom = 0;
  int columns = 1;
  double column_gap = 0;
  double font_size = 0;   // of the entries
  double head_depth = 0;  // from the type area's top to the columns' top

  double TypeWidth() const { return paper_width - inside - outside; }
  double TypeLeft(int folio) const { return folio % 2 != 0 ? inside : outside; }
  double TypeRight(int folio) const { return TypeLeft(folio) + TypeWidth(); }
  double ColumnWidth() const { return (TypeWidth() - (columns - 1) * column_gap) / columns; }
  double ColumnLeft(int folio, int column) const {
    return TypeLeft(folio) + column * (ColumnWidth() + column_gap);
  }
  double BodyTop() const { return top + head_depth; }
  double BodyBottom() const { return paper_height - bottom; }
};

// The page for paper of that size (points) and 1 to 3 columns. Fails for other column counts
// and for paper too small to hold the columns.
Status BookGeometryFor(double paper_width, double paper_height, int columns, BookGeometry* out);

}  // namespace torv
