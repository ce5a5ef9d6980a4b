// Latin likenesses for names beyond the PC character set, by ICU's transliteration: a word of
// another script in its Latin form (Any-Latin), and a Latin character the PC set lacks as its
// nearest ASCII letters (Latin-ASCII). The transliterations are opened at the first word that
// needs one, so that a tree of the PC set's letters costs nothing for them. Where ICU's
// transliterations are missing, no word has a Latin form and no character a likeness.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace torv::gedcom {

class PcTransliterator {
 public:
  PcTransliterator();
  ~PcTransliterator();
  PcTransliterator(const PcTransliterator&) = delete;
  PcTransliterator& operator=(const PcTransliterator&) = delete;

  // The word in Latin letters: "Иван" gives "Ivan", a Latin word stays as it is. A word of a
  // script without letter case (Han, Hebrew, Arabic) also loses its diacritics and each of its
  // parts begins with a capital, as such names are written in Latin letters: "王小明" gives
  // "Wang Xiao Ming".
  std::u32string LatinWord(const std::u32string& word);
  // The ASCII likeness of a character ("Ł" gives "L", "Þ" "TH"), printable characters only; empty
  // when there is none.
  std::string Likeness(char32_t code_point);

 private:
  struct Transforms;
  // Opened at the first use; null where ICU has not the transliterations.
  Transforms* Opened();
  std::unique_ptr<Transforms> transforms_;
  bool opened_ = false;
};

}  // namespace torv::gedcom
