// The book's sequence of blocks, before any layout: the filed index (letter sections, surname
// groups, their persons and "see" lines, in the filing order or the INDEX's) as the blocks the
// composer sets one after another.
#pragma once

#include <string>
#include <vector>

#include "book/book_writer.h"
#include "filing/filed_index.h"

namespace torv {

enum class BlockKind {
  kLetter,   // a letter heading, with its bookmark: text
  kGroup,    // a surname group's heading: text is the surname
  kEntry,    // a person beneath the group: line
  kSee,      // "Given (Own), see Married" beneath a group: line
  kLoneSee,  // "Surname, Given, see Married" for a surname with that one line only: line
  kPointer   // "VAN DIJK, see DIJK": text is the surname, line.see the surname it points to
};

// A block points into the filed index it was planned from, which outlives it.
struct BookBlock {
  BlockKind kind;
  const std::string* letter = nullptr;  // kLetter
  // The group the block stands in (for a letter, its first one; none for a letter without
  // groups): its surname heads the group, points (kPointer) and runs in the running heads.
  const SurnameGroup* group = nullptr;
  const FiledLine* line = nullptr;  // kEntry, kSee, kLoneSee

  const std::string& Surname() const;  // the group's, empty without one
};

// An entry's name field as UTF-8 with the blanks at its ends taken off, "[—?—]" for a blank
// one.
std::string ShownName(const std::string& cp437);

// The entries as the filing takes them: UTF-8 names, the surnames she bore, the homonyms' order.
std::vector<FilingEntry> FilingEntriesOf(const std::vector<BookEntry>& entries);

// The blocks of the index, which must outlive them.
std::vector<BookBlock> PlanBook(const FiledIndex& index);

}  // namespace torv
