// The PDF writers, which live in a module of their own (output/writer_modules.h) with the
// typesetting libraries they need: a run that makes no PDF never loads them. The module's one
// entry point, torv_pdf_writers, gives the table of its writers, one row per kind of PDF document.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "book/book_writer.h"
#include "output/run_writers.h"
#include "output/writer_modules.h"
#include "platform/paper.h"
#include "platform/status.h"

namespace torv {

struct PdfPageSetup {
  int forms_width = 80;        // columns of the forms
  int forms_length = 66;       // lines per page
  std::string title;           // the document's title, in the PC character set: the index title
  std::string creator;         // the program and its version, e.g. "torvridx 1.0.0"
  std::string font_file;       // the monospaced font; empty: the one the machine's fonts offer
  std::optional<Paper> paper;  // empty: the system's paper
};

// What a kind of document is made from: the printed pages, or the book.
using PdfDocumentSetup = std::variant<PdfPageSetup, BookSetup>;

using PdfWriterRow = WriterRow<PdfDocumentSetup>;  // a row given the other kind's setup fails
using PdfWriterTable = WriterTable<PdfDocumentSetup>;

// Changes whenever the setups, PageWriter, EntrySink or the table change.
inline constexpr int kPdfWritersVersion = 3;
inline constexpr const char* kPdfWritersEntry = "torv_pdf_writers";

// The kinds of document: the printed pages, one PDF page per page (output/pdf_page_writer.h),
// and the index set as a book (pdf/book_page_writer.h).
inline constexpr std::string_view kPdfPagesFormat = "pages";
inline constexpr std::string_view kBookFormat = "book";

// A writer of `format` from the module, which the first call loads. Fails when the module is
// missing or cannot be loaded, or has no writer of that format, with "PDF output is not
// available: " and the module file with the reason in brackets; and as the writer itself fails.
Status MakePdfWriter(std::string_view format, const PdfDocumentSetup& setup, RunWriters* out);

}  // namespace torv
