/*
 * Makes a book and hands it to the run twice, as entry sink and as page writer.
 */
#include "pdf/book_page_writer.h"

namespace torv {

Status MakeBookPageWriter(const BookSetup& setup, RunWriters* out) {
  std::unique_ptr<BookWriter> book;
  if (Status made = MakeBookWriter(setup, &book); !made.ok()) return made;
  auto writer = std::make_unique<BookPageWriter>(std::move(book));
  // Taken before the move empties `writer`; the sink is the book itself, so it lives only as long
  // as out->pages.
  out->entries = &writer->entries();
  out->pages = std::move(writer);
  return Status::Ok();
}

}  // namespace torv
