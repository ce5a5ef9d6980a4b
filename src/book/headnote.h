// The paragraph at the head of the index that tells a reader how to read it, in the program's
// own words: what the index covers, how a reference of this report reads, what "(sp)" and
// italics mean, what the marks after a date are and how the relationship labels are shortened.
#pragma once

#include <string>

#include "book/book_writer.h"

namespace torv {

// UTF-8 plain text, one paragraph.
std::string DefaultHeadnote(const BookSetup& setup);

}  // namespace torv
