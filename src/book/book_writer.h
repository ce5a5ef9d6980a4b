// The index set as a book: the entries of one print run, handed over one by one in the index's
// order, laid out at the end as a whole (surname groups, letter headings, "see" lines for
// married names, columns, running heads, folios) and written as a PDF document with its fonts
// embedded, bookmarks per letter and page labels equal to the folios.
//
// This header is the whole interface: the entry and the run's facts as plain values and a
// factory for the writer. Texts are in the PC character set of the database, as the text index
// holds them; the writer shows them with their real letters.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "filing/entry_date.h"
#include "filing/filing_choice.h"
#include "platform/status.h"

namespace torv {

struct BookReference {
  std::string text;     // as the text index shows it: "3-05", " 12", "(sp)3-05", "3-12 SF"
  bool spouse = false;  // the person stands there as a spouse: set in italics as well
};

// One person's entry. A field the run does not show is nullopt; a shown field may be empty.
struct BookEntry {
  std::string surname;      // the surname the entry stands under
  std::string given_names;  // the given names
  // For a woman shown under her married surname: her own surname (she also gets a "see" line
  // under it). nullopt otherwise.
  std::optional<std::string> birth_surname;
  // Her married surnames in the order of her marriages, `surname` among them; each other one
  // gets a "see" line. Empty for everyone not shown under a married surname.
  std::vector<std::string> married_surnames;
  std::optional<std::string> rid;
  std::optional<std::string> sex;
  std::optional<EntryDate> birth;  // the date as its column shows it (only the year with OY)
  std::optional<EntryDate> death;
  std::optional<std::string> label;  // the relationship label
  std::vector<BookReference> references;
  // The order of homonyms, whether or not their columns are shown.
  int16_t filing_birth_year = 0;
  int16_t filing_birth_month_day = 0;
  int filing_rid = 0;
};

// How a reference of the report reads, for the headnote.
enum class BookReferenceForm { kPageAndPerson, kFamilyGroup, kChartPosition };

struct BookSetup {
  double paper_width = 595.276;  // points; A4 unless told
  double paper_height = 841.89;
  int columns = 2;               // 1 to 3
  std::string title;             // UTF-8: the heading of the first page, the document's title
  std::string report_name;       // UTF-8: "Ancestor Report", for the subject and the headnote
  BookReferenceForm reference_form = BookReferenceForm::kPageAndPerson;
  // The headnote: nullopt for the program's own, an empty text for none, else the user's text
  // (UTF-8, paragraphs separated by an empty line).
  std::optional<std::string> headnote;
  std::string font_family;  // empty: EB Garamond, else the best serif match
  int first_folio = 1;      // the folio of the first page, as the report's numbering goes on
  bool name_order = true;   // the INDEX is sorted by name: filed, letter headings, "see" lines
  FilingChoice filing;      // how names file; its locale "de_DE", ..., empty for the root order
  std::string creator;      // the program and its version, e.g. "torvridx 1.0.0"
  std::string language = "en";
};

class BookWriter {
 public:
  virtual ~BookWriter() = default;
  // The next entry in the index's order.
  virtual void Add(BookEntry entry) = 0;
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
