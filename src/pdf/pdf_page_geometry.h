// Where the lines of a printed page go on a PDF page, in points (1/72 inch), from the top left.
//
// The paper is the one given (as a rule the system's, platform/paper.h). The forms are scaled to
// fit its printable area, the paper less half an inch at each edge, and the text block stands
// centred on the sheet, so that opposite margins are equal and none is below half an inch. The
// text block is the columns the lines use: from the narrower of the report's own margins (its
// blanks before every line) to the end of the widest line. So a report's inside margin does not
// push its text off the middle of the sheet, and mirrored margins stay mirrored within the block.
//
// Lines are 1/6 inch apart (6 lines per inch) while the forms length fits the printable height at
// that spacing; longer forms are spaced closer so that exactly the forms length fills it.
//
// Columns have one pitch: the forms width (or a wider text block) fills the printable width,
// with the font size that gives its glyphs that advance. The font is kept a little smaller than
// the line spacing, so forms that are narrow for their length get that font's pitch and wider
// side margins.
//
// A line longer than the text block is drawn at the same pitch and runs past the right margin;
// what passes the paper's edge is cut off there. The other lines keep their places.
#pragma once

#include "platform/paper.h"

namespace torv {

// Columns first to last (counted from 1) of the forms.
struct ColumnSpan {
  int first = 1;
  int last = 1;
};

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

// The page on paper for forms of forms_width columns by forms_length lines (both at least 1)
// whose lines use the columns of `text` (1 <= first <= last), drawn in a monospaced font whose
// glyphs advance advance_per_em of the font size.
PdfPageGeometry PdfGeometryFor(const Paper& paper, int forms_width, int forms_length,
                               ColumnSpan text, double advance_per_em);

}  // namespace torv
