// The book's blocks as Pango markup: the letter heading, the surname of a group (in capitals,
// "(cont.)" where it runs on), a person's entry and a "see" line. Every text of the database is
// escaped, so a name can never be read as markup.
//
// An entry reads "Alice Mary (Ashworth), 1799?–1868, F, ID 123, gMother", an em space, then the
// references separated by ", ", those as a spouse in italics; a field the run does not show is
// left out with its comma. A line never breaks inside a reference, a date or the ID.
#pragma once

#include <string>

#include "book/book_writer.h"

namespace torv {

std::string LetterMarkup(const std::string& letter);
std::string GroupMarkup(const std::string& surname, bool continued);
std::string EntryMarkup(const BookEntry& entry);
// "Alice, see Bramley" beneath the group of her birth surname; with `lone`, where no such group
// stands, "Ashworth, Alice, see Bramley".
std::string SeeMarkup(const BookEntry& entry, bool lone);

// The life dates: "1799–1868", "1799?–", "–1868", "5 Dec 1850 – 1 Jan 1901"; empty when neither
// date is shown or both are blank. UTF-8, not escaped.
std::string LifeDates(const BookEntry& entry);

// A text of the database (PC character set) as UTF-8 with the blanks at its ends taken off.
std::string TrimmedText(const std::string& cp437);
// A text that should be UTF-8 (a title or headnote the user gave) with any byte that is not
// replaced by U+FFFD and the blanks at its ends taken off.
std::string CleanUtf8(const std::string& text);

}  // namespace torv
