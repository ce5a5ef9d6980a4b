/*
 * Hands a request for either PDF format to the shared module loader.
 */
#include "output/pdf_writers.h"

#include "program_modules.h"

namespace torv {

Status MakePdfWriter(std::string_view format, const PdfDocumentSetup& setup, RunWriters* out) {
  // The last field opens the failure text, as in "PDF output is not available: ".
  static constexpr WriterModule kModule{kPdfWritersModule, kPdfWritersEntry, kPdfWritersVersion,
                                        "PDF output"};
  return MakeModuleWriter(kModule, format, setup, out);
}

}  // namespace torv
