#include "book/book_geometry.h"

#include <algorithm>
#include <string>

namespace torv {
namespace {

// A column narrower than this holds too few letters for a name and its references.
constexpr double kNarrowestColumn = 108;  // 1.5 inches
constexpr double kShortestPaper = 216;    // 3 inches

}  // namespace

Status BookGeometryFor(double paper_width, double paper_height, int columns, BookGeometry* out) {
  if (columns < 1 || columns > 3) {
    return Status::Invalid("the book has 1, 2 or 3 columns, not " + std::to_string(columns));
  }
  BookGeometry page;
  page.paper_width = paper_width;
  page.paper_height = paper_height;
  page.columns = columns;
  double short_side = std::min(paper_width, paper_height);
  page.inside = 0.11 * short_side;
  page.outside = 0.075 * short_side;
  page.top = 0.065 * paper_height;
  page.bottom = 0.085 * paper_height;
  page.column_gap = 0.03 * paper_width;
  // About 26 ems to a column, within what a reader still reads easily.
  page.font_size = std::clamp(page.ColumnWidth() / 26, 7.5, 11.0);
  page.head_depth = 2.6 * page.font_size;
  if (!(paper_height >= kShortestPaper) || !(page.ColumnWidth() >= kNarrowestColumn)) {
    return Status::Invalid("paper of " + std::to_string(static_cast<int>(paper_width)) + " x " +
                           std::to_string(static_cast<int>(paper_height)) +
                           " points is too small for " + std::to_string(columns) +
                           " columns of the book");
  }
  *out = page;
  return Status::Ok();
}

}  // namespace torv
