// The book's sequence of blocks, before any layout: the entries in the index's order, gathered
// into surname groups, with a letter heading where the first letter of the surname changes and,
// for each woman shown under her married surname, a "see" line under her birth surname, placed
// where that surname sorts among the groups. An index that is not in name order gets only the
// groups.
#pragma once

#include <string>
#include <vector>

#include "book/book_writer.h"
#include "book/name_collation.h"

namespace torv {

// The text that stands for a blank surname or given name.
inline constexpr std::string_view kUnknownName = "[\u2014?\u2014]";

enum class BlockKind {
  kLetter,  // a letter heading: text
  kGroup,   // a surname group's heading: text is the surname
  kEntry,   // a person beneath the group: entry
  kSee,     // "Given, see Married" beneath the group of the birth surname: entry
  kLoneSee  // "Surname, Given, see Married" where no group of that surname stands
};

struct BookBlock {
  BlockKind kind;
  std::string text;     // UTF-8: the letter, or the surname of a group
  size_t entry = 0;     // the entry of kEntry, kSee and kLoneSee
  std::string surname;  // UTF-8: the surname the block files under, for running heads
};

// An entry's name fields as UTF-8 with the blanks at their ends taken off, "[—?—]" for a
// blank one.
std::string ShownName(const std::string& cp437);

// The blocks of the entries. `name_order`: the INDEX is sorted by name.
std::vector<BookBlock> PlanBook(const std::vector<BookEntry>& entries, bool name_order,
                                const NameCollator& collator);

}  // namespace torv
