// The book's blocks as Pango markup: the letter heading, the surname of a group (in capitals,
// "(cont.)" where it runs on), a person's entry and a "see" line. Every text of the database is
// escaped, so a name can never be read as markup.
//
// An entry reads "Alice Mary (Ashworth), c. 1799–1868, F, ID 123, gMother", an em space, then
// the references separated by ", ", those as a spouse in italics; a field the run does not show
// is left out with its comma. A line never breaks inside a reference, the life dates or the ID.
#pragma once

#include <string>

#include "book/book_writer.h"
#include "filing/filed_index.h"

namespace torv {

std::string LetterMarkup(const std::string& letter);
std::string GroupMarkup(const std::string& surname, bool continued);
// The entry of the person's line: its given names as filed, her own surname in parentheses.
std::string EntryMarkup(const BookEntry& entry, const FiledLine& line);
// "Alice (Ashworth), see BRAMLEY" beneath a group; with a `surname`, for a surname that has no
// other line, "ASHWORTH, Alice, see BRAMLEY".
std::string SeeMarkup(const FiledLine& line, const std::string& surname = "");
// "VAN DIJK, see DIJK".
std::string PointerMarkup(const std::string& surname, const std::string& see);

// A text of the database (PC character set) as UTF-8 with the blanks at its ends taken off
// (byte 0 shows as a blank).
std::string TrimmedText(const std::string& cp437);
// A text that should be UTF-8 (a title or headnote the user gave) with any byte that is not
// replaced by U+FFFD and the blanks at its ends taken off.
std::string CleanUtf8(const std::string& text);

}  // namespace torv
