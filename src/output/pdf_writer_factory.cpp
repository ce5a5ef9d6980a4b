/*
 * Turns the run's forms and title into a page setup for the PDF module's writer.
 */
#include "output/pdf_writer_factory.h"

#include <string>

#include "output/pdf_writers.h"
#include "program_version.h"

namespace torv {

Status MakePdfPages(const WriterSetup& setup, RunWriters* out) {
  PdfPageSetup pdf;
  pdf.forms_width = setup.context.forms_width;
  pdf.forms_length = setup.context.forms_length;
  pdf.title = std::string(setup.title);
  pdf.creator = std::string("torvridx ") + kProgramVersion;
  // Font and paper stay empty here, which selects the machine's font and the system's paper.
  return MakePdfWriter(kPdfPagesFormat, PdfDocumentSetup(pdf), out);
}

}  // namespace torv
