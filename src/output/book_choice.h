// The book a run was asked for, resolved before it starts (a run from a script): the paper in
// points, the columns, the title and headnote when the user gave them, and the font family. A run with a book choice sets a PDF destination as the book instead of its pages.
#pragma once

#include <optional>
#include <string>

#include "filing/filing_choice.h"

namespace torv {

struct BookChoice {
  double paper_width = 0;  // points
  double paper_height = 0;
  int columns = 2;
  std::optional<std::string> title;     // UTF-8; nullopt: the index title
  std::optional<std::string> headnote;  // the text; empty: none; nullopt: the program's own
  std::string font_family;              // empty: the book's own face
  FilingChoice filing;                  // its locale is the user's, set where the book is made
};

}  // namespace torv
