#include "output/book_page_writer.h"

namespace torv {

Status MakeBookPageWriter(const BookSetup& setup, std::unique_ptr<PageWriter>* out) {
  std::unique_ptr<BookWriter> book;
  if (Status made = MakeBookWriter(setup, &book); !made.ok()) return made;
  *out = std::make_unique<BookPageWriter>(std::move(book));
  return Status::Ok();
}

}  // namespace torv
