// The entry point of the PDF writers' module: the only name the module shows the program.
#include "output/pdf_writers.h"
#include "pdf/book_page_writer.h"
#include "pdf/pdf_page_writer.h"

namespace {

// The setup is a variant, so get_if gives null when it holds another kind of setup; the call then
// fails as invalid and leaves out untouched.
torv::Status MakePages(const torv::PdfDocumentSetup& setup, torv::RunWriters* out) {
  const auto* pages = std::get_if<torv::PdfPageSetup>(&setup);
  if (pages == nullptr) return torv::Status::Invalid("the pages were given no page setup");
  return torv::MakePdfPageWriter(*pages, &out->pages);
}

torv::Status MakeBook(const torv::PdfDocumentSetup& setup, torv::RunWriters* out) {
  const auto* book = std::get_if<torv::BookSetup>(&setup);
  if (book == nullptr) return torv::Status::Invalid("the book was given no book setup");
  // The book's maker receives the whole of out, where MakePages fills only its pages member.
  return torv::MakeBookPageWriter(*book, out);
}

// Only the data() pointer is stored, without a length, so each format name must end in a null
// character.
constexpr torv::PdfWriterRow kWriters[] = {
    {torv::kPdfPagesFormat.data(), &MakePages},
    {torv::kBookFormat.data(), &MakeBook},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const torv::PdfWriterTable* torv_pdf_writers() {
  // Static, so the returned pointer stays valid after the call.
  static constexpr torv::PdfWriterTable table{torv::kPdfWritersVersion, kWriters,
                                              static_cast<int>(std::size(kWriters))};
  return &table;
}
