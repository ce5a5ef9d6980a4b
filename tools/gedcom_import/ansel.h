// ANSEL (ANSI Z39.47), the character set that GEDCOM 5.5 takes when a file names none, with the
// MARC-8 and GEDCOM additions in use (ß, €, the empty and black boxes, midline e and o). Bytes
// below 0x80 are ASCII; a combining diacritic (0xE0-0xFE) stands before the letter it marks.
#pragma once

#include <string>
#include <string_view>

namespace torv::gedcom {

// The text in UTF-8, composed (NFC): "J\xE8urgen" gives "Jürgen". Diacritics before a line end,
// a control character or the end of the text stand alone after a blank; a byte that is no ANSEL
// character becomes U+FFFD.
std::string AnselToUtf8(std::string_view bytes);

}  // namespace torv::gedcom
