#include "tools/gedcom_import/gedcom_text.h"

#include <optional>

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

// A code point the PC set has (printable), else its likeness, else "?".
void AppendPcCharacter(PcText& out, char32_t code_point, PcTransliterator& transliterator) {
  if (code_point < 0x20) {
    out.text += ' ';
    return;
  }
  // The PC set's glyphs at control codes (a form feed among them) would reach the printer as
  // controls.
  std::optional<uint8_t> byte = UnicodeToCp437(code_point);
  if (byte && *byte >= 0x20 && *byte != 0x7F) {
    out.text += static_cast<char>(*byte);
    return;
  }
  std::string likeness = transliterator.Likeness(code_point);
  out.text += likeness.empty() ? "?" : likeness;
  out.unknown += likeness.empty();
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
  bool utf8 = character_set != "ANSI" && character_set != "ANSEL" && character_set != "ASCII";
  while (!text.empty()) {
    auto byte = static_cast<unsigned char>(text.front());
    char32_t code_point = byte;
    size_t length = 1;
    bool decoded = true;
    if (byte >= 0x80) {
      if (utf8) {
        length = Utf8Length(text);
        decoded = DecodeOneUtf8(text.substr(0, length), &code_point);
      } else if (character_set != "ANSI") {
        decoded = false;  // ANSEL and ASCII: only the ASCII part is read
      }
    }
    if (decoded) {
      AppendPcCharacter(out, code_point, transliterator);
    } else {
      out.text += '?';
      ++out.unknown;
    }
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace torv::gedcom
