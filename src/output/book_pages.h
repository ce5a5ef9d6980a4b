// What a run that sets the index as a book was asked for, and the book's page writer made from
// it and the run's facts: the paper (by name, else the system's), the columns, the title (else
// the index title), the headnote (a file, "none", else the program's own), the font family.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "output/page_writer.h"
#include "platform/file_system.h"
#include "platform/status.h"

namespace torv {

struct BookChoice {
  std::optional<std::string> paper;     // a paper name; nullopt: the system's paper
  int columns = 2;
  std::optional<std::string> title;     // UTF-8; nullopt: the index title
  std::optional<std::string> headnote;  // a file, or "none"; nullopt: the program's own
  std::string font;                     // empty: the book's own face
};

// The run's own facts the book shows.
struct BookRunFacts {
  std::string index_title;  // PC character set, as the options give it
  int report_type = 1;      // 1 to 10
  int first_folio = 1;      // the report's page numbering goes on with it
  bool name_order = true;   // the INDEX is sorted by name
};

// Fails when the paper is unknown, the headnote file cannot be read, or the book's writer cannot
// be made (its font is missing: the message names the package).
Status MakeBookPages(const BookChoice& choice, const BookRunFacts& facts, FileSystem& files,
                     std::unique_ptr<PageWriter>* out);

}  // namespace torv
