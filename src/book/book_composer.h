// Sets the planned blocks on the pages of a cairo PDF surface with Pango: the title and the
// headnote across the first page, then the blocks down the columns, a group's surname repeated
// with "(cont.)" at the head of a column it runs on into, a letter heading or a surname never
// left alone at a column's foot. The last page's columns end at one height. Each page gets its
// folio at the outer corner, its running head (the first and last surname on it; not on the opening
// page), its page label and, for letters and surnames, its bookmarks.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "book/book_geometry.h"
#include "book/book_plan.h"
#include "book/book_writer.h"
#include "settings/book_settings.h"

namespace torv {

struct BookText {
  std::string family;    // the font family
  std::string title;     // UTF-8
  std::string headnote;  // UTF-8 paragraphs separated by an empty line; empty for none
};

// Draws the whole book on `cr` (a PDF surface's context) and returns the number of pages. The
// first page has the folio `first_folio`; for a book that opens on the right, an even one is
// left blank (it carries nothing, not even its folio), so the index opens on a right-hand page.
int ComposeBook(cairo_t* cr, const BookGeometry& page, const BookText& text, int first_folio,
                FirstPage first_page, const std::vector<BookBlock>& blocks,
                const std::vector<BookEntry>& entries);

}  // namespace torv
