/*
 * Fits a grid of character cells to a sheet: the forms length picks the paper and the line height,
 * which caps the pitch, and font size and centring follow from these.
 */
#include "output/pdf_page_geometry.h"

#include <algorithm>

namespace torv {
namespace {

constexpr double kInch = 72;
constexpr double kMillimetre = kInch / 25.4;

struct Paper {
  double width;
  double height;
};
constexpr Paper kLetter = {8.5 * kInch, 11 * kInch};
constexpr Paper kA4 = {210 * kMillimetre, 297 * kMillimetre};
constexpr int kLongestLetterForms = 66;

constexpr double kLineSpacing = kInch / 6;
constexpr double kSideMargin = kInch / 4;
// The usual fonts rise about four fifths of their height above the baseline.
constexpr double kBaselineFraction = 0.8;

}  // namespace

PdfPageGeometry PdfGeometryFor(int forms_width, int forms_length, double advance_per_em) {
  const Paper paper = forms_length <= kLongestLetterForms ? kLetter : kA4;
  PdfPageGeometry page;
  page.paper_width = paper.width;
  page.paper_height = paper.height;
  page.line_height = std::min(kLineSpacing, paper.height / forms_length);
  // The smaller limit wins: 40 columns on Letter could take 576 / 40 = 14.4 points, but 12-point
  // lines with an advance of 0.6 allow 7.2.
  page.pitch =
      std::min((paper.width - 2 * kSideMargin) / forms_width, page.line_height * advance_per_em);
  page.font_size = page.pitch / advance_per_em;
  page.left = (paper.width - forms_width * page.pitch) / 2;
  // 60 lines on Letter take 720 of 792 points, leaving 36 above.
  page.top = (paper.height - forms_length * page.line_height) / 2;
  page.baseline_drop = kBaselineFraction * page.line_height;
  return page;
}

}  // namespace torv
