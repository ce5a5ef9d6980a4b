// The printed sheets of a print job: its PostScript made into a PDF the way the PDF printer
// driver's back end does (Ghostscript's PDF writer), the PDF's page count (pdfinfo) and how much
// of a page is inked once rendered (pdftoppm). The programs run through a sandbox.
#pragma once

#include <string>

#include "platform/status.h"
#include "tests/program/headless_harness.h"

namespace torv::testing {

// Writes the PDF of the PostScript file `postscript` to `pdf`.
Status PostScriptToPdf(Sandbox& box, const std::string& postscript, const std::string& pdf);
// The PDF's number of pages; -1 (with a test failure) when pdfinfo cannot read it.
int PdfPageCount(Sandbox& box, const std::string& pdf);
// The share (0 to 1) of the dark pixels of page `page` (from 1) rendered in grey; -1 (with a
// test failure) when the page cannot be rendered.
double InkShare(Sandbox& box, const std::string& pdf, int page);

}  // namespace torv::testing
