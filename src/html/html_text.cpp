/*
 * Turns UTF-8 text into what a page can hold: text escaped character by character, or a plain word
 * for ids and file names. For a word, ICU first spells the text in Latin letters, and what is
 * still no letter or digit becomes a hyphen.
 */
#include "html/html_text.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

#include "platform/cp437.h"

namespace torv {
namespace {

// Any script in Latin letters, accents taken off, in lower case. Made once: ICU builds the rules
// of a transliterator on every creation.
const icu::Transliterator* PlainLatin() {
  // A failed creation stays null for the rest of the run; WebWord then works on the text as it
  // came, where each run of other letters turns into a hyphen.
  static const std::unique_ptr<icu::Transliterator> transliterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(icu::Transliterator::createInstance(
        "Any-Latin; Latin-ASCII; Lower", UTRANS_FORWARD, status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  return transliterator.get();
}

bool IsWordCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

void AppendEscaped(std::string& out, std::string_view utf8) {
  constexpr std::string_view kReplacement = "\uFFFD";
  while (!utf8.empty()) {
    size_t length = Utf8Length(utf8);
    char32_t code_point = 0;
    std::string_view character = utf8.substr(0, length);
    // Taken off before the decoding, so that the `continue` for a malformed character cannot meet
    // it again.
    utf8.remove_prefix(length);
    if (!DecodeOneUtf8(character, &code_point)) {
      out += kReplacement;
      continue;
    }
    switch (code_point) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      case '\t':
      case '\n':
      case '\r':
        out += ' ';
        break;
      default:
        // No other control character reaches a page as itself.
        if (code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0)) {
          out += kReplacement;
        } else {
          out += character;
        }
    }
  }
}

std::string Escaped(std::string_view utf8) {
  std::string out;
  AppendEscaped(out, utf8);
  return out;
}

std::string WebWord(std::string_view utf8, std::string_view fallback) {
  std::string plain;
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  if (const icu::Transliterator* transliterator = PlainLatin()) transliterator->transliterate(text);
  text.toUTF8String(plain);
  std::string word;
  // A run of other characters gives one hyphen, and none at the start: "St. John (2)" becomes
  // "st-john-2-", and the last hyphen is then cut.
  for (char c : plain) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (IsWordCharacter(c)) {
      word += c;
    } else if (!word.empty() && word.back() != '-') {
      word += '-';
    }
  }
  while (!word.empty() && word.back() == '-') word.pop_back();
  // Different texts can give one word ("Ås" and "As" are both "as"), so the result alone is no
  // unique id.
  return word.empty() ? std::string(fallback) : word;
}

}  // namespace torv
