// Unicode composition (NFC) of the texts the importer decodes, so that a letter and its
// diacritic read from a file become the one letter a name is compared and transliterated by.
#pragma once

#include <unicode/unistr.h>

namespace torv::gedcom {

// The text composed (NFC), or the text as it is when ICU cannot compose it.
icu::UnicodeString Composed(const icu::UnicodeString& text);

}  // namespace torv::gedcom
