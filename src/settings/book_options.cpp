/*
 * Turns key and value texts into book settings through one table, kBookKeys, whose rows pair a key
 * with the function that parses its value. ReadBookOptionFile passes the file's text to
 * SetBookOptions, which splits it into lines and hands each pair to SetBookOption. Both setters
 * work on a copy of the settings and store it only on success, so a refused value or line changes
 * nothing. When a key comes twice, the later value wins.
 */
#include "settings/book_options.h"

#include <array>

namespace torv {
namespace {

template <typename Value>
struct Word {
  std::string_view text;
  Value value;
};
constexpr Word<int> kColumnWords[] = {{"1", 1}, {"2", 2}, {"3", 3}};
constexpr Word<FirstPage> kFirstPageWords[] = {
    {"right", FirstPage::kRight},
    {"any", FirstPage::kAny},
};

// The match is exact, case included: "Right" is refused where "right" is taken. Without a match
// *value stays as it was.
template <typename Value, size_t N>
bool SetWord(const Word<Value> (&words)[N], std::string_view text, Value* value) {
  for (const Word<Value>& word : words) {
    if (word.text == text) {
      *value = word.value;
      return true;
    }
  }
  return false;
}

// A language tag as the catalogues are named: letters, digits, "_", "-", "@" and ".".
bool IsLanguageTag(std::string_view text) {
  // The loop below would accept an empty text, so it is refused here.
  if (text.empty() || text.size() > 32) return false;
  for (char c : text) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letter && c != '_' && c != '-' && c != '@' && c != '.') return false;
  }
  return true;
}

constexpr Word<bool> kYesNoWords[] = {{"yes", true}, {"no", false}};

template <typename Value>
bool SetNamed(std::optional<Value> named, Value* value) {
  if (named) *value = *named;
  return named.has_value();
}

// An empty text is accepted and stored as an empty title, which differs from nullopt, the index
// title.
bool SetTitle(std::string_view value, BookSettings* settings) {
  settings->title = std::string(value);
  return true;
}
bool SetColumns(std::string_view value, BookSettings* settings) {
  return SetWord(kColumnWords, value, &settings->columns);
}
bool SetPaper(std::string_view value, BookSettings* settings) {
  std::optional<Paper> paper = PaperNamed(value);
  if (paper) settings->paper = *paper;
  return paper.has_value();
}
// The value is stored before it is checked; that is harmless because SetBookOption passes a copy
// and drops it on false.
bool SetHeadnote(std::string_view value, BookSettings* settings) {
  settings->headnote = std::string(value);
  return !value.empty();
}
bool SetFont(std::string_view value, BookSettings* settings) {
  settings->font = std::string(value);
  return !value.empty();
}
bool SetFirstPage(std::string_view value, BookSettings* settings) {
  return SetWord(kFirstPageWords, value, &settings->first_page);
}
bool SetLanguage(std::string_view value, BookSettings* settings) {
  settings->language = std::string(value);
  return IsLanguageTag(value);
}

bool SetFiling(std::string_view value, BookSettings* settings) {
  return SetNamed(FilingModeNamed(value), &settings->filing.mode);
}
bool SetMac(std::string_view value, BookSettings* settings) {
  return SetWord(kYesNoWords, value, &settings->filing.mac);
}
bool SetParticles(std::string_view value, BookSettings* settings) {
  return SetNamed(ParticlePlaceNamed(value), &settings->filing.particles);
}
bool SetOrder(std::string_view value, BookSettings* settings) {
  return SetNamed(EntryOrderNamed(value), &settings->filing.order);
}

struct BookKey {
  std::string_view key;
  bool (*set)(std::string_view value, BookSettings* settings);
  std::string_view takes;
};
// The array size must equal the number of rows: a spare row would have an empty key and a null
// set, which the line "= 5" would reach and call.
constexpr std::array<BookKey, 11> kBookKeys = {{
    {.key = "title", .set = SetTitle, .takes = "a text"},
    {.key = "columns", .set = SetColumns, .takes = "1, 2 or 3"},
    {.key = "paper", .set = SetPaper, .takes = "a paper name such as a4, letter or a5"},
    {.key = "headnote", .set = SetHeadnote, .takes = "a file name or none"},
    {.key = "font", .set = SetFont, .takes = "a font family"},
    {.key = "first-page", .set = SetFirstPage, .takes = "right or any"},
    {.key = "language", .set = SetLanguage, .takes = "a language such as en or de"},
    {.key = "filing", .set = SetFiling, .takes = "word or letter"},
    {.key = "mac", .set = SetMac, .takes = "yes or no"},
    {.key = "particles", .set = SetParticles, .takes = "after or before"},
    {.key = "order", .set = SetOrder, .takes = "filed or index"},
}};

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  size_t first = text.find_first_not_of(kBlanks);
  // Without this return a blank text would make substr throw, as npos lies past its end.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

Status SetBookOption(const BookOption& option, BookSettings* settings) {
  for (const BookKey& row : kBookKeys) {
    if (row.key != option.key) continue;
    BookSettings changed = *settings;
    if (!row.set(option.value, &changed)) {
      return Status::Invalid("bad value for " + option.key + ": \"" + option.value + "\" (" +
                             std::string(row.takes) + ")");
    }
    *settings = std::move(changed);
    return Status::Ok();
  }
  return Status::Invalid("unknown key \"" + option.key + "\"");
}

std::optional<std::string_view> WhatBookKeyTakes(std::string_view key) {
  for (const BookKey& row : kBookKeys) {
    if (row.key == key) return row.takes;
  }
  return std::nullopt;
}

Status SetBookOptions(std::string_view text, BookSettings* settings) {
  BookSettings changed = *settings;
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    // On a last line without a newline end is npos, and substr then takes the whole rest. Trimmed
    // also drops the "\r" of a CRLF line end.
    std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Skipped lines count too, so the number in a message is the line's place in the file.
    ++number;
    // "#" starts a comment only at the front of a line; in "title = A # B" it belongs to the
    // value.
    if (line.empty() || line.front() == '#') continue;
    // The first "=" splits the line, so "title = A = B" gives the key "title" and the value "A =
    // B".
    size_t equals = line.find('=');
    Status set = equals == std::string_view::npos
                     ? Status::Invalid("not key = value")
                     : SetBookOption({std::string(Trimmed(line.substr(0, equals))),
                                      std::string(Trimmed(line.substr(equals + 1)))},
                                     &changed);
    if (!set.ok()) return Status::Invalid("line " + std::to_string(number) + ": " + set.message());
  }
  *settings = std::move(changed);
  return Status::Ok();
}

Status ReadBookOptionFile(FileSystem& files, BookSettings* settings) {
  // Asked first because a missing file is no failure: the settings then stay as the caller passed
  // them.
  if (!files.Exists(kBookOptionFileName)) return Status::Ok();
  std::string text;
  // A failed read names the file already.
  if (Status read = files.ReadWholeFile(kBookOptionFileName, &text); !read.ok()) return read;
  Status set = SetBookOptions(text, settings);
  if (set.ok()) return set;
  return Status::Invalid(std::string(kBookOptionFileName) + ", " + set.message());
}

}  // namespace torv
