// Likenesses in the PC character set for the characters it lacks, by the C library's iconv
// transliteration into code page 437 ("Ł" → "L", "ő" → "o", "€" → "EUR"). The C library's
// transliteration follows the locale's character tables, so it always runs under the C.UTF-8
// locale, whatever the user's locale is; where that locale or the conversion is missing, no
// character has a likeness.
#pragma once

#include <memory>
#include <string>

namespace torv::gedcom {

class PcTransliterator {
 public:
  PcTransliterator();
  ~PcTransliterator();
  PcTransliterator(const PcTransliterator&) = delete;
  PcTransliterator& operator=(const PcTransliterator&) = delete;

  // The PC bytes that stand for code_point: printable ones only (no control codes); empty when
  // there is no likeness.
  std::string Likeness(char32_t code_point);

 private:
  struct Converter;
  std::unique_ptr<Converter> converter_;  // null where the conversion or the locale is missing
};

}  // namespace torv::gedcom
