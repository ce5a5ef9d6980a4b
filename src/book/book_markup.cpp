#include "book/book_markup.h"

#include <glib.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <vector>

#include "entries/entry_text.h"
#include "filing/index_words.h"
#include "platform/cp437.h"

namespace torv {
namespace {

constexpr std::string_view kEmSpace = "\u2003";

std::string Escaped(const std::string& utf8) {
  gchar* escaped = g_markup_escape_text(utf8.c_str(), static_cast<gssize>(utf8.size()));
  std::string text(escaped);
  g_free(escaped);
  return text;
}

// Escaped text that a line break must not take apart: at its blanks, or after the dash of a date
// range. Its blanks stay blanks, so that the text copies as it reads.
std::string Unbroken(const std::string& utf8) {
  if (utf8.find(' ') == std::string::npos && utf8.find("\u2013") == std::string::npos) {
    return Escaped(utf8);
  }
  return "<span allow_breaks=\"false\">" + Escaped(utf8) + "</span>";
}

// A surname as a heading: in capitals, a size smaller so that they do not shout. The letters
// themselves are capitals (not a font's small-capital glyphs, which some faces lack for
// accented letters), so the text copies and searches as it reads.
std::string Capitals(const std::string& utf8) {
  std::string upper;
  icu::UnicodeString::fromUTF8(utf8).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
  return "<span size=\"88%\">" + Escaped(upper) + "</span>";
}

std::string See() { return " <i>" + Escaped(std::string(Word(IndexWord::kSee))) + "</i> "; }

std::string GivenNames(const FiledLine& line) {
  std::string name = Escaped(line.given_names);
  if (!line.own_surname.empty()) name += " (" + Escaped(line.own_surname) + ")";
  return name;
}

void AddField(std::vector<std::string>& fields, const std::optional<std::string>& field,
              const char* before = "") {
  if (!field) return;
  std::string text = TrimmedText(*field);
  if (!text.empty()) fields.push_back(Unbroken(before + text));
}

}  // namespace

std::string TrimmedText(const std::string& cp437) { return EntryText(cp437); }

std::string CleanUtf8(const std::string& text) {
  gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
  std::string clean(valid);
  g_free(valid);
  size_t first = clean.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return clean.substr(first, clean.find_last_not_of(" \t\r\n") - first + 1);
}

// Headings are set by size and capitals alone: the face's families often lack a bold for the
// size, and a bold made up from the regular outlines looks smudged in print.
std::string LetterMarkup(const std::string& letter) {
  return "<span size=\"190%\">" + Escaped(letter) + "</span>";
}

std::string GroupMarkup(const std::string& surname, bool continued) {
  std::string markup = Capitals(surname);
  if (continued) markup += " <i>" + Escaped(std::string(Word(IndexWord::kContinued))) + "</i>";
  return markup;
}

std::string EntryMarkup(const BookEntry& entry, const FiledLine& line) {
  std::vector<std::string> fields = {GivenNames(line)};
  std::string dates = LifeDatesInWords(entry.birth, entry.death);
  if (!dates.empty()) fields.push_back(Unbroken(dates));
  AddField(fields, entry.sex);
  AddField(fields, entry.rid, "ID ");
  AddField(fields, entry.label);
  std::string markup;
  for (size_t i = 0; i < fields.size(); ++i) markup += (i == 0 ? "" : ", ") + fields[i];
  for (size_t i = 0; i < entry.references.size(); ++i) {
    const BookReference& reference = entry.references[i];
    std::string text = Unbroken(TrimmedText(reference.text));
    if (reference.spouse) text = "<i>" + text + "</i>";
    markup += (i == 0 ? std::string(kEmSpace) : ", ") + text;
  }
  return markup;
}

std::string SeeMarkup(const FiledLine& line, const std::string& surname) {
  std::string markup = surname.empty() ? "" : Capitals(surname) + ", ";
  return markup + GivenNames(line) + "," + See() + Capitals(line.see);
}

std::string PointerMarkup(const std::string& surname, const std::string& see) {
  return Capitals(surname) + "," + See() + Capitals(see);
}

}  // namespace torv
