#include "book/book_markup.h"

#include <glib.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <vector>

#include "book/book_plan.h"

namespace torv {
namespace {

constexpr std::string_view kEnDash = "\u2013";
constexpr std::string_view kEmSpace = "\u2003";

std::string Escaped(const std::string& utf8) {
  gchar* escaped = g_markup_escape_text(utf8.c_str(), static_cast<gssize>(utf8.size()));
  std::string text(escaped);
  g_free(escaped);
  return text;
}

// Escaped text that a line break must not take apart; its blanks stay blanks, so that the
// text copies as it reads.
std::string Unbroken(const std::string& utf8) {
  if (utf8.find(' ') == std::string::npos) return Escaped(utf8);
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

// A date with the blanks of the parts it lacks ("5 Feb     !") made one.
std::string DateText(const std::optional<std::string>& date) {
  if (!date) return "";
  std::string text;
  for (char c : TrimmedText(*date)) {
    if (c != ' ' || text.empty() || text.back() != ' ') text += c;
  }
  return text;
}

void AddField(std::vector<std::string>& fields, const std::optional<std::string>& field,
              const char* before = "") {
  if (!field) return;
  std::string text = TrimmedText(*field);
  if (!text.empty()) fields.push_back(Unbroken(before + text));
}

}  // namespace

std::string TrimmedText(const std::string& cp437) {
  std::string shown = ShownName(cp437);
  return shown == kUnknownName ? std::string() : shown;
}

std::string CleanUtf8(const std::string& text) {
  gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
  std::string clean(valid);
  g_free(valid);
  size_t first = clean.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return clean.substr(first, clean.find_last_not_of(" \t\r\n") - first + 1);
}

std::string LifeDates(const BookEntry& entry) {
  std::string birth = DateText(entry.birth);
  std::string death = DateText(entry.death);
  if (birth.empty() && death.empty()) return "";
  if (!entry.death) return birth;
  if (!entry.birth) return std::string(kEnDash) + death;
  // Full dates hold blanks; a dash between them stands apart.
  bool spaced = birth.find(' ') != std::string::npos || death.find(' ') != std::string::npos;
  std::string dash = spaced ? " " + std::string(kEnDash) + " " : std::string(kEnDash);
  return birth + dash + death;
}

// Headings are set by size and capitals alone: the face's families often lack a bold for the
// size, and a bold made up from the regular outlines looks smudged in print.
std::string LetterMarkup(const std::string& letter) {
  return "<span size=\"190%\">" + Escaped(letter) + "</span>";
}

std::string GroupMarkup(const std::string& surname, bool continued) {
  std::string markup = Capitals(surname);
  if (continued) markup += " <i>(cont.)</i>";
  return markup;
}

std::string EntryMarkup(const BookEntry& entry) {
  std::string name = Escaped(ShownName(entry.given_names));
  if (entry.birth_surname) name += " (" + Escaped(ShownName(*entry.birth_surname)) + ")";
  std::vector<std::string> fields = {name};
  std::string dates = LifeDates(entry);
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

std::string SeeMarkup(const BookEntry& entry, bool lone) {
  std::string markup;
  if (lone && entry.birth_surname) markup = Capitals(ShownName(*entry.birth_surname)) + ", ";
  return markup + Escaped(ShownName(entry.given_names)) + ", <i>see</i> " +
         Capitals(ShownName(entry.surname));
}

}  // namespace torv
