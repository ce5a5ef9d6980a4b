// The line spacing, the pitch and the margins that forms get when typeset on a paper, for a font
// whose glyphs advance 0.6 of its size.
#include "pdf/pdf_page_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace torv {
namespace {

constexpr double kAdvance = 0.6;
constexpr double kFontPerLine = 0.95;  // the font a little smaller than the line spacing
constexpr double kLargestPitch = 12 * kFontPerLine * kAdvance;
constexpr double kMm = 72 / 25.4;
const Paper kA4 = {"a4", 210 * kMm, 297 * kMm};
const Paper kA5 = {"a5", 148 * kMm, 210 * kMm};
const Paper kLetter = {"letter", 612, 792};
const Paper kLegal = {"legal", 612, 1008};

// The text block: the whole forms, the forms after an inside margin of 8, mirrored margins of 7
// and 2 (the columns from 3 on), and lines of a report file longer than the forms.
TEST(PdfPageGeometry, TextFitsThePrintableAreaCentredWithHalfInchMargins) {
  struct Forms {
    int width;
    int length;
  };
  for (const Paper& paper : {kA4, kA5, kLetter, kLegal}) {
    for (Forms forms : {Forms{80, 66}, Forms{132, 88}, Forms{80, 72}, Forms{40, 20}}) {
      for (ColumnSpan text : {ColumnSpan{1, forms.width}, ColumnSpan{9, forms.width},
                              ColumnSpan{3, forms.width}, ColumnSpan{1, 255}}) {
        std::string what = paper.name + " " + std::to_string(forms.width) + "x" +
                           std::to_string(forms.length) + " columns " + std::to_string(text.first) +
                           "-" + std::to_string(text.last);
        PdfPageGeometry page = PdfGeometryFor(paper, forms.width, forms.length, text, kAdvance);
        double left = page.ColumnX(text.first);
        double right = page.paper_width - page.ColumnX(text.last + 1);
        double bottom = page.paper_height - (page.top + forms.length * page.line_height);
        EXPECT_DOUBLE_EQ(page.paper_width, paper.width) << what;
        EXPECT_DOUBLE_EQ(page.paper_height, paper.height) << what;
        EXPECT_NEAR(left, right, 1e-9) << what;
        EXPECT_NEAR(page.top, bottom, 1e-9) << what;
        EXPECT_GE(left, 36 - 1e-9) << what;
        EXPECT_GE(page.top, 36 - 1e-9) << what;
        EXPECT_LE(page.line_height, 12 + 1e-9) << what;
        EXPECT_NEAR(page.font_size * kAdvance, page.pitch, 1e-9) << what;
        EXPECT_LE(page.font_size, kFontPerLine * page.line_height + 1e-9) << what;
        // Scaled to fit: the lines at 6 per inch or filling the printable height; the columns (of
        // the forms, or of a wider block) filling the printable width unless the font is as
        // large as the line spacing allows.
        double printable_width = page.paper_width - 72;
        double printable_height = page.paper_height - 72;
        int columns = std::max(forms.width, text.last - text.first + 1);
        EXPECT_TRUE(std::abs(page.line_height - 12) < 1e-9 ||
                    std::abs(forms.length * page.line_height - printable_height) < 1e-9)
            << what;
        EXPECT_TRUE(std::abs(page.font_size - kFontPerLine * page.line_height) < 1e-9 ||
                    std::abs(columns * page.pitch - printable_width) < 1e-9)
            << what;
      }
    }
  }
}

TEST(PdfPageGeometry, LineSpacingAndPitchFollowTheFormsAndThePaper) {
  struct Case {
    const char* what;
    Paper paper;
    int width;
    int length;
    double line_height;
    double pitch;
  };
  const Case cases[] = {
      {"66 lines fill letter's 10 printable inches", kLetter, 80, 66, 720.0 / 66,
       720.0 / 66 * kFontPerLine * kAdvance},
      {"66 lines on legal keep 6 lpi, 80 columns fill 7.5 in", kLegal, 80, 66, 12, 540.0 / 80},
      {"88 lines of 132 columns on A4", kA4, 132, 88, (297 * kMm - 72) / 88,
       (210 * kMm - 72) / 132},
      {"20 lines of 40 columns stay at 6 lpi", kA5, 40, 20, 12, kLargestPitch},
  };
  for (const Case& c : cases) {
    PdfPageGeometry page = PdfGeometryFor(c.paper, c.width, c.length, {1, c.width}, kAdvance);
    EXPECT_NEAR(page.line_height, c.line_height, 1e-9) << c.what;
    EXPECT_NEAR(page.pitch, c.pitch, 1e-9) << c.what;
  }
}

TEST(PdfPageGeometry, PaperSmallerThanItsMarginsStillHoldsTheForms) {
  PdfPageGeometry page = PdfGeometryFor({"label", 50, 30}, 80, 66, {1, 80}, kAdvance);
  EXPECT_GT(page.pitch, 0);
  EXPECT_GT(page.line_height, 0);
  EXPECT_GT(page.left, 0);
  EXPECT_GT(page.top, 0);
  EXPECT_LE(page.ColumnX(81), 50);
}

}  // namespace
}  // namespace torv
