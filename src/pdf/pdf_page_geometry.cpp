#include "pdf/pdf_page_geometry.h"

#include <algorithm>

namespace torv {
namespace {

constexpr double kInch = 72;
constexpr double kLineSpacing = kInch / 6;
constexpr double kMargin = kInch / 2;
// The font stays a little smaller than the line spacing: lines of text never touch, and the
// text tools read a gap of n lines as n - 1 blank lines (a font as large as the spacing puts
// that count on the edge of a rounding).
constexpr double kLargestFontPerLine = 0.95;
// The usual fonts rise about four fifths of their height above the baseline.
constexpr double kBaselineFraction = 0.8;

// The paper's extent less a margin at each edge. A sheet too small for the margins (a custom
// size) keeps half of its extent for the text.
double Printable(double extent) { return extent - 2 * std::min(kMargin, extent / 4); }

}  // namespace

PdfPageGeometry PdfGeometryFor(const Paper& paper, int forms_width, int forms_length,
                               ColumnSpan text, double advance_per_em) {
  const int text_width = text.last - text.first + 1;
  PdfPageGeometry page;
  page.paper_width = paper.width;
  page.paper_height = paper.height;
  page.line_height = std::min(kLineSpacing, Printable(paper.height) / forms_length);
  page.pitch = std::min(Printable(paper.width) / std::max(forms_width, text_width),
                        kLargestFontPerLine * page.line_height * advance_per_em);
  page.font_size = page.pitch / advance_per_em;
  page.left = (paper.width - text_width * page.pitch) / 2 - (text.first - 1) * page.pitch;
  page.top = (paper.height - forms_length * page.line_height) / 2;
  page.baseline_drop = kBaselineFraction * page.line_height;
  return page;
}

}  // namespace torv
