/*
 * Carries text between UTF-32 strings and ICU's UTF-16 strings so that ICU's transliterators can
 * work on it. Both public conversions first ask Opened for the transliterators, which it tries to
 * open once and then keeps as a full set or not at all. LatinWord picks its steps by whether the
 * source word has cased characters, while Likeness uses the ASCII step alone. Opening changes the
 * object without a lock, so threads that share one object must take turns.
 */
#include "tools/gedcom_import/pc_transliterator.h"

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace torv::gedcom {
namespace {

// The caller owns the result and must delete it; null means that ICU could not open the
// transliterator.
icu::Transliterator* Open(const char* id) {
  UErrorCode error = U_ZERO_ERROR;
  icu::Transliterator* transform =
      icu::Transliterator::createInstance(icu::UnicodeString(id), UTRANS_FORWARD, error);
  if (U_FAILURE(error)) {
    delete transform;
    return nullptr;
  }
  return transform;
}

// The cast relies on char32_t and UChar32 both being 32 bits wide. The size goes along, so the
// text needs no end mark.
icu::UnicodeString Unicode(const std::u32string& text) {
  return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                       static_cast<int32_t>(text.size()));
}

std::u32string CodePoints(const icu::UnicodeString& text) {
  std::u32string code_points;
  // A character past U+FFFF takes two UTF-16 units, so the index moves by whole code points; a
  // step of one unit would read such a character twice.
  for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    code_points.push_back(static_cast<char32_t>(text.char32At(at)));
  }
  return code_points;
}

bool HasCase(const std::u32string& word) {
  return std::any_of(word.begin(), word.end(), [](char32_t c) {
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_CASED);
  });
}

// Each blank-separated part of the text begins with a capital.
void CapitalizeParts(std::u32string& text) {
  bool at_start = true;
  for (char32_t& c : text) {
    // Only a blank opens a new part. An uncased character leaves at_start set, so in "'ali" the
    // capital still falls on the "a".
    if (c == U' ') {
      at_start = true;
    } else if (at_start && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_CASED)) {
      c = static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
      at_start = false;
    }
  }
}

}  // namespace

// Defined here so that the header needs no ICU types. When a Transforms exists, none of its three
// pointers is null.
struct PcTransliterator::Transforms {
  std::unique_ptr<icu::Transliterator> to_latin, to_ascii;
  // For a script without case, before to_ascii: the modifier letters (ʿ) that romanisations
  // write for sounds such names drop in Latin letters.
  std::unique_ptr<icu::Transliterator> without_modifiers;
};

PcTransliterator::PcTransliterator() = default;

PcTransliterator::Transforms* PcTransliterator::Opened() {
  if (opened_) return transforms_.get();
  // Set before the attempt, so that a failure is remembered too and later calls return null
  // without trying again.
  opened_ = true;
  std::unique_ptr<icu::Transliterator> to_latin(Open("Any-Latin"));
  std::unique_ptr<icu::Transliterator> to_ascii(Open("Latin-ASCII"));
  std::unique_ptr<icu::Transliterator> caseless(Open("[:Modifier_Letter:] Remove"));
  if (to_latin && to_ascii && caseless) {
    transforms_.reset(
        new Transforms{std::move(to_latin), std::move(to_ascii), std::move(caseless)});
  }
  return transforms_.get();
}

// Defaulted here, where Transforms is complete, because unique_ptr must see the whole type to
// delete it.
PcTransliterator::~PcTransliterator() = default;

std::u32string PcTransliterator::LatinWord(const std::u32string& word) {
  Transforms* transforms = Opened();
  if (transforms == nullptr) return word;
  icu::UnicodeString text = Unicode(word);
  transforms->to_latin->transliterate(text);
  // The source word is tested, not the result, which is in Latin letters by now. "Иван" has case
  // and returns here with any diacritics kept; "王小明" has none and goes on to lose its tone marks
  // and gain its capitals.
  if (HasCase(word)) return CodePoints(text);
  transforms->without_modifiers->transliterate(text);
  transforms->to_ascii->transliterate(text);
  std::u32string latin = CodePoints(text);
  CapitalizeParts(latin);
  return latin;
}

std::string PcTransliterator::Likeness(char32_t code_point) {
  Transforms* transforms = Opened();
  if (transforms == nullptr) return "";
  icu::UnicodeString text(static_cast<UChar32>(code_point));
  transforms->to_ascii->transliterate(text);
  std::string likeness;
  for (int32_t at = 0; at < text.length(); ++at) {
    UChar c = text.charAt(at);
    // One unit outside 0x20 to 0x7E discards the whole likeness, so a character that Latin-ASCII
    // leaves unchanged, such as a Han one, gives an empty string and not a partial one.
    if (c < 0x20 || c >= 0x7F) return "";
    likeness += static_cast<char>(c);
  }
  return likeness;
}

}  // namespace torv::gedcom
