// A print run's pages typeset as a PDF document: one written page is one PDF page, its lines at
// their columns in a monospaced font that the document embeds, as real text that can be selected
// and searched (pdftotext -layout gives the text report back). The pages are the paper's size;
// the line spacing and the pitch fit the forms to it (output/pdf_page_geometry.h); the face and
// its check are in output/pdf_font.h.
//
// The writer draws each line from its first to its last non-blank character, as one text run
// with every character at its column; the PC character set is shown as its Unicode letters.
// Eject texts are not drawn. A page that holds no line still becomes a page; a report without
// pages becomes a document of one blank page, as PDF documents have at least one.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "output/page_writer.h"
#include "platform/paper.h"
#include "platform/status.h"

namespace torv {

struct PdfPageSetup {
  int forms_width = 80;   // columns of the forms
  int forms_length = 66;  // lines per page
  std::string title;      // the document's title, in the PC character set: the index title
  std::string creator;    // the program and its version, e.g. "torvridx 1.0.0"
  std::string font_file;  // the monospaced font; empty: the one the machine's fonts offer
  std::optional<Paper> paper;  // empty: the system's paper
};

// A writer for one print run. Fails (without a writer) when the forms are less than one column
// or line, when no monospaced font is found, or when the font fails its check; the message says
// why. The writer's Finish fails when the document could not be made.
Status MakePdfPageWriter(const PdfPageSetup& setup, std::unique_ptr<PageWriter>* out);

}  // namespace torv
