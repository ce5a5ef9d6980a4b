/*
 * Turns entries as the index hands them over into the UTF-8 values the filer reads, and splits a
 * headnote into paragraphs. Each name goes through EntryText, which trims first and converts
 * afterwards, so a field of blanks comes out empty and the filer can treat it as not known.
 */
#include "entries/entry_text.h"

#include "platform/cp437.h"

namespace torv {

std::string EntryText(std::string_view cp437) {
  // The explicit length 2 keeps the zero byte in the set; taken from the literal alone, the view
  // would end before it.
  constexpr std::string_view kBlanks{" \0", 2};  // byte 0 shows as a blank
  size_t first = cp437.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return "";
  size_t last = cp437.find_last_not_of(kBlanks);
  std::string utf8;
  for (char c : cp437.substr(first, last - first + 1)) {
    AppendUtf8(utf8, Cp437ToUnicode(static_cast<uint8_t>(c)));
  }
  return utf8;
}

FilingEntry FilingEntryOf(const BookEntry& entry) {
  FilingEntry filed{.surname = EntryText(entry.surname),
                    .given_names = EntryText(entry.given_names),
                    .birth_surname = entry.birth_surname ? EntryText(*entry.birth_surname) : "",
                    .married_surnames = {},
                    .birth_year = entry.filing_birth_year,
                    .birth_month_day = entry.filing_birth_month_day,
                    .rid = entry.filing_rid};
  if (entry.birth_surname) {
    for (const std::string& married : entry.married_surnames) {
      filed.married_surnames.push_back(EntryText(married));
    }
    // The filer recognises a married entry by a list that is not empty, so one name must stand
    // here or her own surname would not be shown.
    if (filed.married_surnames.empty()) filed.married_surnames.push_back(filed.surname);
  }
  return filed;
}

std::vector<std::string> Paragraphs(const std::string& text) {
  std::vector<std::string> paragraphs;
  std::string current;
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) {
      if (!current.empty()) paragraphs.push_back(std::move(current));
      current.clear();
    } else {
      current += (current.empty() ? "" : " ") + line;
    }
    // With "a\nb\n\nc" the empty third line closes "a b", and the text's end closes "c".
    at = end + 1;
  }
  if (!current.empty()) paragraphs.push_back(std::move(current));
  return paragraphs;
}

}  // namespace torv
