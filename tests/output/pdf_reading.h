// What the PDF tools read back from a typeset report, put in the shape of a text report's pages
// so that the two can be compared line by line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pdf/pdf_page_geometry.h"

namespace torv::testing {

using PageLines = std::vector<std::string>;

// The pages of a text report or of pdftotext's output: a form feed ends a page, lines end with
// LF or CR LF; nothing after the last form feed counts as a page unless it holds text.
std::vector<PageLines> TextPages(std::string_view text);

// The page with the blanks at the ends of its lines and the empty lines at its end taken off.
PageLines Trimmed(const PageLines& page);

// The page as pdftotext -layout gives it: trimmed, without its empty lines at the top, and each
// run of empty lines between two lines of text made one. (It leaves out the empty lines above
// the first text and shortens long gaps; where each line stands is checked from the word boxes.)
PageLines AsLaidOutText(const PageLines& page);

// A word of pdftotext -bbox's output with its box, in points from the page's top left.
struct WordBox {
  std::string text;  // UTF-8
  double x_min, y_min, x_max, y_max;
};

// The words of each page of pdftotext -bbox's output, in its order.
std::vector<std::vector<WordBox>> WordBoxes(std::string_view bbox_html);

// The pages rebuilt from pdftotext -bbox's word boxes: each word put at the line whose band
// holds the middle of its box and at the column its left edge stands on, by the page geometry.
std::vector<PageLines> PagesFromWordBoxes(std::string_view bbox_html, const PdfPageGeometry& page);

// The value of a field of pdfinfo's output ("Title", "Pages", "Page size"); empty when absent.
std::string PdfInfoField(std::string_view info, std::string_view field);

}  // namespace torv::testing
