/*
 * Wraps the book's writer, once made, in a page writer that owns it; on failure `*out` is left
 * alone.
 */
#include "output/book_page_writer.h"

namespace torv {

Status MakeBookPageWriter(const PdfPageSetup& setup, std::unique_ptr<PageWriter>* out) {
  if (!setup.book) return Status::Invalid("the book has no setup");
  std::unique_ptr<BookWriter> book;
  if (Status made = MakeBookWriter(*setup.book, &book); !made.ok()) return made;
  *out = std::make_unique<BookPageWriter>(std::move(book));
  return Status::Ok();
}

}  // namespace torv
