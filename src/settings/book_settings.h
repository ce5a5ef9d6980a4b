// The book as the user sets it: the settings of the index set as a book, from TORVBOOK.OPT and
// the options of `torvridx print --style book` (settings/book_options.h), carried whole to the
// book's writer. Their defaults are written here and nowhere else.
#pragma once

#include <optional>
#include <string>

#include "filing/filing_choice.h"
#include "platform/paper.h"

namespace torv {

// Where the index's first page stands: on a right-hand page as in a printed book (a blank page
// before an even first folio), or on whichever side its folio gives (a PDF read on screen).
enum class FirstPage { kRight, kAny };

inline constexpr const char* kNoHeadnote = "none";

struct BookSettings {
  std::optional<std::string> title;  // UTF-8; nullopt: the index title
  int columns = 2;                   // 1 to 3
  std::optional<Paper> paper;        // nullopt: the system's paper
  // The headnote file; kNoHeadnote for none; nullopt: the program's own headnote.
  std::optional<std::string> headnote;
  std::string font;  // a font family; empty: the book's own face
  FirstPage first_page = FirstPage::kRight;
  // The language of the book's own words ("de", "en_GB"); empty: the one LANGUAGE or
  // LC_MESSAGES names.
  std::string language;
  // How the names file; its locale is not the user's to set here: the book takes the
  // collation locale where it is made.
  FilingChoice filing;
};

}  // namespace torv
