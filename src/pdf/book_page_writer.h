// The index set as a book, as a print run's writers: the book takes the entries as their sink,
// and its page writer leaves the text pages' lines and makes the whole book at the end
// (book/book_writer.h). A book that is not finished is no book. It lives in the PDF writers'
// module (output/pdf_writers.h), with the book's libraries.
#pragma once

#include <memory>

#include "book/book_writer.h"
#include "output/page_writer.h"
#include "output/run_writers.h"

namespace torv {

// The module's book row: the writers for the setup. Fails as MakeBookWriter does.
Status MakeBookPageWriter(const BookSetup& setup, RunWriters* out);

class BookPageWriter : public PageWriter {
 public:
  explicit BookPageWriter(std::unique_ptr<BookWriter> book) : book_(std::move(book)) {}

  // The sink the run's entries go to.
  EntrySink& entries() { return *book_; }

  void Begin(std::string&) override {}
  void Line(std::string_view, std::string&) override {}
  void Eject(std::string_view, std::string&) override {}
  void PageEnd(std::string&) override {}
  Status Finish(std::string& out) override { return book_->Finish(out); }
  bool KeepsAnUnfinishedReport() const override { return false; }
  std::optional<int> PagesMade() const override { return book_->PageCount(); }

 private:
  std::unique_ptr<BookWriter> book_;
};

}  // namespace torv
