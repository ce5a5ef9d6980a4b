#include "tools/gedcom_import/gedcom_text.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/cp437.h"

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

// A code point the PC set has (printable), else its likeness, else "?".
void AppendPcCharacter(PcText& out, char32_t code_point, char32_t next,
                       PcTransliterator& transliterator) {
  if (code_point < 0x20) {
    out.text += ' ';
    out.unicode += ' ';
    return;
  }
  if (code_point == kReplacement) {
    out.text += '?';
    AppendUtf8(out.unicode, kReplacement);
    ++out.unknown;
    return;
  }
  AppendUtf8(out.unicode, code_point);
  // The PC set's glyphs at control codes (a form feed among them) would reach the printer as
  // controls.
  std::optional<uint8_t> byte = UnicodeToCp437(code_point);
  if (byte && *byte >= 0x20 && *byte != 0x7F) {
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
  ++out.changed;
}

// The code points of text in the file's character set; kReplacement for a byte that is none.
std::vector<char32_t> DecodeCharacters(std::string_view text, std::string_view character_set) {
  bool utf8 = character_set != "ANSI" && character_set != "ANSEL" && character_set != "ASCII";
  std::vector<char32_t> code_points;
  while (!text.empty()) {
    auto byte = static_cast<unsigned char>(text.front());
    char32_t code_point = byte;
    size_t length = 1;
    if (byte >= 0x80) {
      if (utf8) {
        length = Utf8Length(text);
        if (!DecodeOneUtf8(text.substr(0, length), &code_point)) code_point = kReplacement;
      } else if (character_set != "ANSI") {
        code_point = kReplacement;  // ANSEL and ASCII: only the ASCII part is read
      }
    }
    code_points.push_back(code_point);
    text.remove_prefix(length);
  }
  return code_points;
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
  size_t open = name.find('/');
  size_t close = open == std::string_view::npos ? open : name.find('/', open + 1);
  std::string_view given = name.substr(0, open);
  std::string_view family, suffix;
  if (open != std::string_view::npos) {
    family = name.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
    if (close != std::string_view::npos) suffix = name.substr(close + 1);
  }
  suffix = TrimBlanks(suffix);
  while (!suffix.empty() && (suffix.front() == ',' || IsBlank(suffix.front()))) {
    suffix.remove_prefix(1);
  }
  *given_names = CleanNamePart(std::string(given) + " " + std::string(suffix));
  *surname = CleanNamePart(family);
}

PcText ToPcCharacters(std::string_view text, std::string_view character_set,
                      PcTransliterator& transliterator) {
  PcText out;
  std::vector<char32_t> code_points = DecodeCharacters(text, character_set);
  for (size_t i = 0; i < code_points.size(); ++i) {
    char32_t next = i + 1 < code_points.size() ? code_points[i + 1] : U' ';
    AppendPcCharacter(out, code_points[i], next, transliterator);
  }
  return out;
}

}  // namespace torv::gedcom
