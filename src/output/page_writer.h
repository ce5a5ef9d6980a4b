// What a print run's pages become on their way to the channel: the bytes of a text report for a
// printer, a file or the screen, or the pages of a PDF document. A writer turns the page events
// into bytes and appends them to `out`; the print job sends those bytes through the channel, with
// the write-error prompt, so a writer never writes anything itself and never fails a write.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace torv {

class PageWriter {
 public:
  virtual ~PageWriter() = default;

  // The start of the output, right after the channel opened.
  virtual void Begin(std::string& out) = 0;
  // A written page begins, with the number the report prints on it (before its first line).
  virtual void PageBegins(int page_number) { (void)page_number; }
  // One line of a written page: the margin's blanks and the text, in the PC character set.
  virtual void Line(std::string_view page_line, std::string& out) = 0;
  // The eject text at the end of a written page that has room left for it.
  virtual void Eject(std::string_view eject, std::string& out) = 0;
  // A written page is complete.
  virtual void PageEnd(std::string& out) = 0;
  // The report is complete: the rest of the document. Fails when the document cannot be made.
  virtual Status Finish(std::string& out) = 0;
  // Whether a report that stopped before its end keeps what was printed of it, as a printer's
  // paper does; a document that is not finished is dropped instead.
  virtual bool KeepsAnUnfinishedReport() const { return true; }
  // The pages the finished document has when they are not the report's pages (the book's).
  virtual std::optional<int> PagesMade() const { return std::nullopt; }
  // Before the first page: the columns the lines use, from the first after the narrower margin
  // to the last of the widest line the pages can hold. A writer that sets its own pages (a PDF)
  // centres them on its sheet, and fits them in when they are wider than the forms.
  virtual void FitColumns(int first_column, int last_column) {
    (void)first_column;
    (void)last_column;
  }
};

}  // namespace torv
