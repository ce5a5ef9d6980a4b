// GEDCOM texts as the database stores them: names split into given names and surname, in the PC
// character set.
#pragma once

#include <string>
#include <string_view>

#include "tools/gedcom_import/pc_transliterator.h"

namespace torv::gedcom {

// The blanks of a GEDCOM line: space and tab.
bool IsBlank(char c);
std::string_view TrimBlanks(std::string_view text);
// a to z upper-cased, every other byte kept.
std::string AsciiUpper(std::string_view text);

// "Given /Surname/ suffix": the given names and the suffix (", Sr." becomes " Sr."), and the
// surname, with "_" turned into blanks and runs of blanks made single.
void SplitGedcomName(std::string_view name, std::string* given_names, std::string* surname);

// Text in the PC character set, the text as the file holds it, and how many of its characters
// the PC set lacks.
struct PcText {
  std::string text;
  std::string unicode;  // UTF-8, control characters as blanks: what the index is sorted on
  int unknown = 0;      // characters written as "?"
  int changed = 0;      // characters written as their likeness
};

// Text of the file's character set (UTF-8, ASCII, ANSI or ANSEL) in the PC character set: a
// character the PC set lacks, or has only at a control code, becomes its likeness ("Ł" becomes
// "L"), else "?", as does a byte that is no character of the file's set (U+FFFD in `unicode`);
// a control character becomes a blank. A likeness of several capitals before a small letter
// keeps the word's case ("Þór" becomes "Thor", "ÞÓR" "THOR").
PcText ToPcCharacters(std::string_view text, std::string_view character_set,
                      PcTransliterator& transliterator);

}  // namespace torv::gedcom
