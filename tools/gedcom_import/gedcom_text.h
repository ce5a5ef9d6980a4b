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

// A NAME's value and the parts its substructures give (GIVN, SURN, SPFX, NSFX, NPFX).
struct GedcomNameParts {
  std::string value{};
  std::string given{}, surname{}, surname_prefix{}, suffix{}, prefix{};
};

// The given names and surname of a NAME, split as SplitGedcomName does, where the parts win over
// the value: GIVN for the given names (after NPFX, which the value holds already when it gives
// the given names), SPFX and SURN for the surname, NSFX for the suffix after the given names.
void ComposeGedcomName(const GedcomNameParts& name, std::string* given_names, std::string* surname);

// A name in the PC character set, and what it took.
struct PcText {
  std::string text;
  int unknown = 0;       // characters without a likeness, written as "?"
  int not_in_set = 0;    // bytes that were no character of the file's set (U+FFFD), as "?"
  bool changed = false;  // some characters were written as their likeness
};

// UTF-8 text in the PC character set, composed first (NFC): a word with characters that the PC
// set lacks, or has only at a control code, becomes its Latin form ("Иван" becomes "Ivan"), in
// which each character the PC set lacks becomes its likeness ("Ł" becomes "L"), else "?"; a
// control character becomes a blank. Every character the PC set has stays with its case, and a
// likeness of several capitals before a small letter keeps the word's case ("Þór" becomes
// "Thór", "ÞÓR" "THÓR").
PcText ToPcCharacters(std::string_view utf8, PcTransliterator& transliterator);

}  // namespace torv::gedcom
