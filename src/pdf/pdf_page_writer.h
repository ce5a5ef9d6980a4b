// A print run's pages typeset as a PDF document: one written page is one PDF page, its lines at
// their columns in a monospaced font that the document embeds, as real text that can be selected
// and searched (pdftotext -layout gives the text report back). The pages are the paper's size;
// the line spacing and the pitch fit the forms to it (pdf/pdf_page_geometry.h); the face and
// its check are in pdf/pdf_font.h.
//
// The writer draws each line from its first to its last non-blank character, as one text run
// with every character at its column; the PC character set is shown as its Unicode letters.
// Eject texts are not drawn. Each page is labelled with the number the report prints on it. A page
// that holds no line still becomes a page; a report without pages becomes a document of one blank
// page, as PDF documents have at least one.
#pragma once

#include <memory>

#include "output/page_writer.h"
#include "output/pdf_writers.h"
#include "platform/status.h"

namespace torv {

// A writer for one print run. Fails (without a writer) when the forms are less than one column
// or line, when no monospaced font is found, or when the font fails its check; the message says
// why. The writer's Finish fails when the document could not be made.
Status MakePdfPageWriter(const PdfPageSetup& setup, std::unique_ptr<PageWriter>* out);

}  // namespace torv
