// What the PDF tools read back from a book: the lines of each page with their boxes
// (pdftotext -bbox-layout), and the document's structure as qpdf's JSON gives it (the outline's
// entries, the page labels, the catalog's language).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "book/book_geometry.h"

namespace torv::testing {

inline constexpr double kTolerance = 1.0;  // points: the tools' word boxes round the advances

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct TextLine {
  Box box;
  std::vector<std::string> words;
  std::vector<Box> word_boxes;
  std::string Text() const;  // the words joined by blanks
};

struct BookPage {
  double width = 0, height = 0;
  std::vector<TextLine> lines;  // in the order pdftotext reads them
};

std::vector<BookPage> PagesOfBboxLayout(std::string_view html);

// The lines of the page's columns, column by column and top to bottom, without the head line
// and, on the opening page, without the title and the headnote across the type area.
std::vector<std::vector<TextLine>> BodyColumns(const BookPage& page, const BookGeometry& geometry,
                                               int folio);

// A printed line or paragraph of the columns: a heading (a letter, a group's surname in capitals,
// "(cont.)" after it) or a paragraph (an entry, a see line) with its lines joined by blanks.
struct BookBlockText {
  bool heading = false;
  std::string text;
};

// The columns' headings and paragraphs in reading order, from the first heading on (what stands
// before it is the headnote's end). A paragraph starts where a line starts near its column's left
// edge: entries and see lines are indented by one font size, their further lines by two more.
std::vector<BookBlockText> BookBlockTexts(const std::vector<BookPage>& pages,
                                          const std::vector<std::string>& folios,
                                          const BookGeometry& geometry);

// A JSON value, enough to walk qpdf's output.
struct Json {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject } kind = Kind::kNull;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<Json> items;
  std::map<std::string, Json> members;
  const Json& operator[](const std::string& key) const;  // a null value when absent
};
// Fails the test (and gives a null value) when the text is not JSON.
Json ParseJson(std::string_view text);

struct OutlineEntry {
  std::string title;
  int page = 0;  // from 1
  std::vector<OutlineEntry> kids;
};
// The outline of qpdf --json=2 --json-key=outlines.
std::vector<OutlineEntry> OutlineOf(const Json& qpdf);
// The label of each of `pages` pages, from qpdf --json=2 --json-key=pagelabels (decimal labels).
std::vector<std::string> PageLabelsOf(const Json& qpdf, int pages);

}  // namespace torv::testing
