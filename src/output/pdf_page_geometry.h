// Where the lines of a printed page go on a PDF page, in points (1/72 inch), from the top left.
//
// The paper follows the forms length: up to 66 lines a US Letter sheet (8.5 x 11 in), longer
// forms an A4 sheet (210 x 297 mm). So 66 lines is Letter and 70 to 72 lines A4, as on the
// printers those forms are set up for.
//
// Lines are 1/6 inch apart (6 lines per inch) while the forms length fits the paper at that
// spacing; longer forms are spaced closer so that exactly the forms length fills the paper's
// height (72 lines on A4: about 6.2 lines per inch). The report brings its own top and bottom
// margins as blank lines, so the lines use the whole height; what is left over is shared equally
// above and below.
//
// Columns have one pitch: the forms width fills the paper's width less a quarter inch at each
// side, the margin printers keep (80 columns on Letter: 10 characters per inch), with the font
// size that gives its glyphs that advance. The font is never larger than the line spacing, so a
// narrow form gets that font's pitch and stands centred with wider side margins. The report's
// own margin blanks (mirrored on even pages) come on top, as on paper.
//
// A line longer than the forms width (a report file may hold up to 255 characters) is drawn at
// the same pitch and runs past the right margin; what passes the paper's edge is cut off there.
// The other lines keep their places.
#pragma once

namespace torv {

struct PdfPageGeometry {
  double paper_width = 0;
  double paper_height = 0;
  double left = 0;         // x of column 1
  double top = 0;          // y of the top of line 1
  double line_height = 0;  // from one line to the next
  double pitch = 0;        // from one column to the next
  double font_size = 0;
  double baseline_drop = 0;  // from the top of a line to its baseline

  // The baseline of line n (counted from 1) and the x of column c (counted from 1).
  double Baseline(int line) const { return top + (line - 1) * line_height + baseline_drop; }
  double ColumnX(int column) const { return left + (column - 1) * pitch; }
};

// The page for forms of forms_width columns by forms_length lines (both at least 1), drawn in a
// monospaced font whose glyphs advance advance_per_em of the font size.
PdfPageGeometry PdfGeometryFor(int forms_width, int forms_length, double advance_per_em);

}  // namespace torv
