// The entry's texts as the indexes that set it take them: the database's bytes (PC character
// set) as UTF-8 with the blanks at their ends taken off, and the entry as the filer files it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "entries/entry_sink.h"
#include "filing/filed_index.h"

namespace torv {

// Every byte shows as its glyph (so no control character passes), byte 0 as a blank; empty for
// a field of blanks.
std::string EntryText(std::string_view cp437);

// UTF-8 names, the surnames she bore (the one she stands under when the chain names none), and
// the homonyms' order.
FilingEntry FilingEntryOf(const BookEntry& entry);

// A headnote's paragraphs: they are separated by an empty line (or one of blanks), and the line
// ends within one are blanks.
std::vector<std::string> Paragraphs(const std::string& text);

}  // namespace torv
