// The entry point of the PDF writers' module: the only name the module shows the program.
#include "output/book_page_writer.h"
#include "output/pdf_page_writer.h"
#include "output/pdf_writers.h"

namespace {

constexpr torv::PdfWriterRow kWriters[] = {
    {torv::kPdfPagesFormat.data(), &torv::MakePdfPageWriter},
    {torv::kBookFormat.data(), &torv::MakeBookPageWriter},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const torv::PdfWriterTable* torv_pdf_writers() {
  static constexpr torv::PdfWriterTable table{torv::kPdfWritersVersion, kWriters,
                                              static_cast<int>(std::size(kWriters))};
  return &table;
}
