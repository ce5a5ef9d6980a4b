// The index set as a book: the entries of one print run, handed over one by one in the index's
// order (entries/entry_sink.h), laid out at the end as a whole (surname groups, letter headings,
// "see" lines for married names, columns, running heads, folios) and written as a PDF document
// with its fonts embedded, bookmarks per letter and page labels equal to the folios.
//
// This header is the whole interface: the user's settings and the run's facts as plain values,
// and a factory for the writer. Texts are in the PC character set of the database, as the text
// index holds them; the writer shows them with their real letters.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "entries/entry_sink.h"
#include "platform/paper.h"
#include "platform/status.h"
#include "settings/book_settings.h"

namespace torv {

// How a reference of the report reads, for the headnote.
enum class BookReferenceForm { kPageAndPerson, kFamilyGroup, kChartPosition };

// The settings as the user set them, with what the run makes of them and its own facts.
struct BookSetup {
  BookSettings settings;               // the columns, the face, the first page's side, the language
  Paper paper;                         // the settings' paper, else the system's
  std::string title;                   // UTF-8: the heading of the first page, the document's title
  // The headnote: nullopt for the program's own, an empty text for none, else the user's text
  // (UTF-8, paragraphs separated by an empty line).
  std::optional<std::string> headnote;
  std::string report_name;  // UTF-8: "Ancestor Report", for the subject and the headnote
  BookReferenceForm reference_form = BookReferenceForm::kPageAndPerson;
  int first_folio = 1;           // the folio of the first page, as the report's numbering goes on
  bool name_order = true;        // the INDEX is sorted by name: filed, letter headings, "see" lines
  std::string creator;           // the program and its version, e.g. "torvridx 1.0.0"
  std::string language = "en";   // the language the book's words are in, as a tag: "de", "en"
};

// Takes the entries (EntrySink::Add), then makes the book of them.
class BookWriter : public EntrySink {
 public:
  // Lays out every entry and appends the whole document to `out`. Fails (and appends nothing)
  // when the document cannot be made.
  virtual Status Finish(std::string& out) = 0;
  // The number of pages Finish made, the blank page before an even first folio included.
  virtual int PageCount() const = 0;
};

// A writer for one run. Fails when the setup cannot be typeset (paper too small, columns out of
// 1 to 3) or the font family cannot be found; the message says which and what to install.
Status MakeBookWriter(const BookSetup& setup, std::unique_ptr<BookWriter>* out);

}  // namespace torv
