#include "tools/gedcom_import/gedcom_text.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <optional>

#include "platform/cp437.h"
#include "tools/gedcom_import/composed_text.h"

namespace torv::gedcom {
namespace {

// Blanks for "_", single blanks, none at either end.
std::string CleanNamePart(std::string_view text) {
  std::string clean;
  for (char c : text) {
    if (c == '_' || c == ' ') {
      if (!clean.empty() && clean.back() != ' ') clean += ' ';
    } else {
      clean += c;
    }
  }
  if (!clean.empty() && clean.back() == ' ') clean.pop_back();
  return clean;
}

constexpr char32_t kReplacement = 0xFFFD;  // a byte that is no character of the file's set

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// "TH" as "Th" before a small letter, so that the likeness keeps the word's case.
std::string KeepCase(std::string likeness, char32_t next) {
  bool capitals = likeness.size() > 1 && std::all_of(likeness.begin(), likeness.end(), IsCapital);
  if (!capitals || !u_islower(static_cast<UChar32>(next))) return likeness;
  for (size_t i = 1; i < likeness.size(); ++i)
    likeness[i] = static_cast<char>(likeness[i] - 'A' + 'a');
  return likeness;
}

// The PC byte of a printable character the PC set has. The PC set's glyphs at control codes (a
// form feed among them) would reach the printer as controls.
std::optional<uint8_t> PrintablePcByte(char32_t code_point) {
  std::optional<uint8_t> byte = UnicodeToCp437(code_point);
  if (!byte || *byte < 0x20 || *byte == 0x7F) return std::nullopt;
  return byte;
}

// A code point the PC set has (printable), else its likeness, else "?".
void AppendPcCharacter(PcText& out, char32_t code_point, char32_t next,
                       PcTransliterator& transliterator) {
  if (code_point == kReplacement) {
    out.text += '?';
    ++out.not_in_set;
    return;
  }
  if (std::optional<uint8_t> byte = PrintablePcByte(code_point)) {
    out.text += static_cast<char>(*byte);
    return;
  }
  std::string likeness = transliterator.Likeness(code_point);
  if (likeness.empty()) {
    out.text += '?';
    ++out.unknown;
    return;
  }
  out.text += KeepCase(std::move(likeness), next);
  out.changed = true;
}

// The text's code points, composed (NFC), control characters as blanks.
std::u32string ComposedCodePoints(std::string_view utf8) {
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  text = Composed(text);
  std::u32string code_points;
  for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    auto c = static_cast<char32_t>(text.char32At(at));
    code_points.push_back(c < 0x20 ? U' ' : c);
  }
  return code_points;
}

bool NeedsLatinForm(const std::u32string& word) {
  return std::any_of(word.begin(), word.end(), [](char32_t c) {
    return c != kReplacement && !PrintablePcByte(c).has_value();
  });
}

// The words (between blanks and the surname's slashes) that hold characters the PC set lacks in
// their Latin form.
std::u32string LatinForm(const std::u32string& text, PcTransliterator& transliterator) {
  std::u32string latin;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of(U" /", start);
    if (end == std::u32string::npos) end = text.size();
    std::u32string word = text.substr(start, end - start);
    latin += NeedsLatinForm(word) ? transliterator.LatinWord(word) : word;
    if (end < text.size()) latin += text[end];
    start = end + 1;
  }
  return latin;
}

// "Given /Surname/ suffix" in its three parts, the suffix without a leading comma.
struct SlashedName {
  std::string_view given, surname, suffix;
};

SlashedName SplitSlashes(std::string_view name) {
  size_t open = name.find('/');
  size_t close = open == std::string_view::npos ? open : name.find('/', open + 1);
  SlashedName parts{.given = name.substr(0, open), .surname = {}, .suffix = {}};
  if (open != std::string_view::npos) {
    parts.surname =
        name.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
    if (close != std::string_view::npos) parts.suffix = name.substr(close + 1);
  }
  parts.suffix = TrimBlanks(parts.suffix);
  while (!parts.suffix.empty() && (parts.suffix.front() == ',' || IsBlank(parts.suffix.front()))) {
    parts.suffix.remove_prefix(1);
  }
  return parts;
}

std::string Joined(std::string_view first, std::string_view second) {
  return std::string(first) + " " + std::string(second);
}

}  // namespace

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

void SplitGedcomName(std::string_view name, std::string* given_names, std::string* surname) {
  SlashedName parts = SplitSlashes(name);
  *given_names = CleanNamePart(Joined(parts.given, parts.suffix));
  *surname = CleanNamePart(parts.surname);
}

void ComposeGedcomName(const GedcomNameParts& name, std::string* given_names,
                       std::string* surname) {
  SlashedName slashed = SplitSlashes(name.value);
  std::string given(slashed.given);
  if (!name.given.empty()) {
    given = name.prefix.empty() ? name.given : Joined(name.prefix, name.given);
  }
  std::string_view suffix = name.suffix.empty() ? slashed.suffix : name.suffix;
  *given_names = CleanNamePart(Joined(given, suffix));
  std::string family = name.surname.empty() ? std::string(slashed.surname)
                                            : Joined(name.surname_prefix, name.surname);
  *surname = CleanNamePart(family);
}

PcText ToPcCharacters(std::string_view utf8, PcTransliterator& transliterator) {
  std::u32string code_points = ComposedCodePoints(utf8);
  std::u32string latin = LatinForm(code_points, transliterator);
  PcText out;
  out.changed = latin != code_points;
  for (size_t i = 0; i < latin.size(); ++i) {
    char32_t next = i + 1 < latin.size() ? latin[i + 1] : U' ';
    AppendPcCharacter(out, latin[i], next, transliterator);
  }
  return out;
}

}  // namespace torv::gedcom
