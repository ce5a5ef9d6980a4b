// The paper, the line spacing and the pitch that forms get when typeset, for a font whose glyphs
// advance 0.6 of its size.
#include "output/pdf_page_geometry.h"

#include <gtest/gtest.h>

namespace torv {
namespace {

constexpr double kAdvance = 0.6;
constexpr double kA4Width = 595.2756;
constexpr double kA4Height = 841.8898;

struct Case {
  const char* what;
  int width;
  int length;
  double paper_width;
  double paper_height;
  double line_height;
  double pitch;
  double left;
  double top;
};

const Case kCases[] = {
    {"66 lines: Letter at 6 lpi, 80 columns at 10 cpi", 80, 66, 612, 792, 12, 7.2, 18, 0},
    {"70 lines: A4 at 6 lpi", 80, 70, kA4Width, kA4Height, 12, (kA4Width - 36) / 80, 18,
     (kA4Height - 70 * 12) / 2},
    {"72 lines: A4, lines closer than 6 lpi", 80, 72, kA4Width, kA4Height, kA4Height / 72,
     (kA4Width - 36) / 80, 18, 0},
    {"60 lines: Letter, centred", 80, 60, 612, 792, 12, 7.2, 18, 36},
    {"132 columns: a smaller pitch", 132, 66, 612, 792, 12, 576.0 / 132, 18, 0},
    {"40 columns: the font no larger than the lines, centred", 40, 66, 612, 792, 12, 7.2,
     (612 - 40 * 7.2) / 2, 0},
    {"100 lines: the font shrinks with the lines", 80, 100, kA4Width, kA4Height, kA4Height / 100,
     kA4Height / 100 * kAdvance, (kA4Width - 80 * kA4Height / 100 * kAdvance) / 2, 0},
};

TEST(PdfPageGeometry, FormsDecideThePaperTheLinesAndThePitch) {
  for (const Case& c : kCases) {
    PdfPageGeometry page = PdfGeometryFor(c.width, c.length, kAdvance);
    EXPECT_NEAR(page.paper_width, c.paper_width, 1e-3) << c.what;
    EXPECT_NEAR(page.paper_height, c.paper_height, 1e-3) << c.what;
    EXPECT_NEAR(page.line_height, c.line_height, 1e-3) << c.what;
    EXPECT_NEAR(page.pitch, c.pitch, 1e-3) << c.what;
    EXPECT_NEAR(page.left, c.left, 1e-3) << c.what;
    EXPECT_NEAR(page.top, c.top, 1e-3) << c.what;
    EXPECT_NEAR(page.font_size * kAdvance, page.pitch, 1e-9) << c.what;
    EXPECT_LE(page.font_size, page.line_height + 1e-9) << c.what;
    // Every line of the forms on the paper, every column between the side margins.
    EXPECT_GE(page.top, 0) << c.what;
    EXPECT_LE(page.top + c.length * page.line_height, page.paper_height + 1e-9) << c.what;
    EXPECT_GE(page.left, 18 - 1e-9) << c.what;
    EXPECT_LE(page.ColumnX(c.width + 1), page.paper_width - 18 + 1e-9) << c.what;
  }
}

}  // namespace
}  // namespace torv
