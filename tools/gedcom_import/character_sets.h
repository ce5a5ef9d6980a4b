// The character sets a GEDCOM file is written in, and the file's text in UTF-8 whatever its set.
//
// A byte-order mark, or a first line in UTF-16 ("0" and a zero byte), decides before the header
// is read; otherwise the header's CHAR does: UTF-8, UNICODE (UTF-16), ANSEL, ANSI (cp1252),
// ASCII, IBMPC or IBM WINDOWS (the PC character set), and ANSEL, GEDCOM's default, for a header
// without one. Bytes that contradict the CHAR are read as what they are: a file that is valid
// UTF-8 with characters past ASCII as UTF-8, one whose CHAR says UTF-8 or ASCII but whose bytes are
// neither as ANSI.
//
// Bytes that are UTF-8 already (ASCII among them) are not copied, and the 8-bit sets are converted
// a line at a time, so that memory stays near the size of the file however large it is.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace torv::gedcom {

struct DecodedGedcom {
  // UTF-8 without a byte-order mark, U+FFFD for a byte that is no character of the set read:
  // into `converted`, or into the bytes decoded when they needed no conversion.
  std::string_view text;
  std::unique_ptr<std::string> converted;  // null when the bytes needed no conversion
  std::string character_set;  // the set read, as the notes name it: "ANSEL", "UTF-16 (big-endian)"
  std::string note;           // empty, or why the set read is not the one the header names
};

// The text of bytes, which must outlive the result.
DecodedGedcom DecodeGedcom(std::string_view bytes);

}  // namespace torv::gedcom
