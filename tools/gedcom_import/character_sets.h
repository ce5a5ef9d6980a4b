// The character sets a GEDCOM file is written in, and the file's text in UTF-8 whatever its set.
//
// A byte-order mark, or a first line in UTF-16 ("0" and a zero byte), decides before the header
// is read; otherwise the header's CHAR does: UTF-8, UNICODE (UTF-16), ANSEL, ANSI (cp1252),
// ASCII, IBMPC or IBM WINDOWS (the PC character set), and ANSEL, GEDCOM's default, for a header
// without one. Bytes that contradict the CHAR are read as what they are: a file that is valid
// UTF-8 with characters past ASCII as UTF-8, one whose CHAR says UTF-8 or ASCII but whose bytes are
// neither as ANSI.
#pragma once

#include <string>
#include <string_view>

namespace torv::gedcom {

struct DecodedGedcom {
  std::string text;           // UTF-8 without a byte-order mark; U+FFFD for a byte that is no
                              // character of the set read
  std::string character_set;  // the set read, as the notes name it: "ANSEL", "UTF-16 (big-endian)"
  std::string note;           // empty, or why the set read is not the one the header names
};

DecodedGedcom DecodeGedcom(std::string_view bytes);

}  // namespace torv::gedcom
