/*
 * Turns the text of a date into a year, a month-and-day number and two marks. ParseGedcomDate
 * splits the text into upper-case words, takes off a leading qualifier, collects the words up to a
 * range word and has SingleDate read them according to how many there are. The second date of a
 * range is not read; it can only add the approximate mark. Text that does not fit gives an empty
 * date without marks, not an error.
 */
#include "tools/gedcom_import/gedcom_date.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/gedcom_import/gedcom_text.h"

namespace torv::gedcom {
namespace {

enum class Qualifier { kNone, kApproximate, kBounded };

struct QualifierWord {
  std::string_view word;
  Qualifier qualifier;
};

constexpr std::array<QualifierWord, 8> kQualifiers = {{
    {"ABT", Qualifier::kApproximate},
    {"EST", Qualifier::kApproximate},
    {"CAL", Qualifier::kApproximate},
    {"BET", Qualifier::kApproximate},
    {"FROM", Qualifier::kApproximate},
    {"BEF", Qualifier::kBounded},
    {"AFT", Qualifier::kBounded},
    {"TO", Qualifier::kBounded},
}};

constexpr std::array<std::string_view, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Words that end the first date of a range or period.
constexpr std::array<std::string_view, 3> kRangeEnds = {"AND", "-", "TO"};
constexpr std::array<std::string_view, 4> kBeforeCommonEra = {"B.C.", "BC", "B.C", "BCE"};
constexpr int kLastShownYear = 9998;

template <size_t N>
bool OneOf(std::string_view word, const std::array<std::string_view, N>& words) {
  for (std::string_view w : words) {
    if (w == word) return true;
  }
  return false;
}

// Upper-cased words; "-" stands alone; calendar escapes (@#DJULIAN@) are dropped and a
// parenthesised phrase ends the date.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (!word.empty() && word.rfind("@#", 0) != 0) words.push_back(word);
    word.clear();
  };
  for (char c : text) {
    if (c == '(') break;
    if (c == ' ' || c == '\t' || c == '-') {
      flush();
      // The hyphen becomes a word of its own, so "1850-1860" gives three words and ParseGedcomDate
      // can stop at the middle one.
      if (c == '-') words.emplace_back("-");
    } else {
      word += c;
    }
  }
  flush();
  for (std::string& w : words) w = AsciiUpper(w);
  return words;
}

Qualifier QualifierOf(std::string word) {
  // One trailing full stop is dropped, so "ABT." and "ABT" match alike.
  if (!word.empty() && word.back() == '.') word.pop_back();
  for (const QualifierWord& q : kQualifiers) {
    if (q.word == word) return q.qualifier;
  }
  return Qualifier::kNone;
}

// A number of at most `max_digits` digits.
std::optional<int> Number(std::string_view word, size_t max_digits = 5) {
  // The default of five digits keeps the value at 99999 or less, so the sum cannot overflow; days
  // are read with a limit of two.
  if (word.empty() || word.size() > max_digits) return std::nullopt;
  int value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<int> MonthOf(std::string_view word) {
  for (size_t m = 0; m < kMonths.size(); ++m) {
    if (kMonths[m] == word) return static_cast<int>(m) + 1;
  }
  return std::nullopt;
}

struct Year {
  int year = 0;
  bool range = false;
};

// "1850", a dual year "1637/1638" (also "1637/38"), or a range "1056/1060".
std::optional<Year> YearOf(std::string_view word) {
  size_t slash = word.find('/');
  std::optional<int> first = Number(word.substr(0, slash));
  if (!first) return std::nullopt;
  if (slash == std::string_view::npos) return Year{*first, false};
  std::string_view tail = word.substr(slash + 1);
  std::string first_text = std::to_string(*first);
  if (tail.empty() || tail.size() > first_text.size()) return std::nullopt;
  // A short tail borrows the leading digits of the first year: "1637/38" joins "16" and "38" to
  // 1638, one more than 1637, so it is a dual year. "1056/1060" borrows nothing, and as 1060 is
  // not 1057 it is a range that keeps 1056.
  std::optional<int> second =
      Number(first_text.substr(0, first_text.size() - tail.size()) + std::string(tail));
  if (!second) return std::nullopt;
  if (*second == *first + 1) return Year{*second, false};
  return Year{*first, true};
}

struct DayMonthYear {
  int day = 0, month = 0, year = 0;
  bool range = false;
};

// One date: [[day] month] year [B.C.], or day month without a year.
std::optional<DayMonthYear> SingleDate(std::vector<std::string> parts) {
  bool before_common_era = !parts.empty() && OneOf(parts.back(), kBeforeCommonEra);
  if (before_common_era) parts.pop_back();
  DayMonthYear date;
  std::optional<Year> year;
  if (parts.size() == 3) {
    std::optional<int> day = Number(parts[0], 2), month = MonthOf(parts[1]);
    year = YearOf(parts[2]);
    if (!day || !month || !year) return std::nullopt;
    date.day = *day;
    date.month = *month;
  } else if (parts.size() == 2) {
    if (std::optional<int> month = MonthOf(parts[0])) {
      year = YearOf(parts[1]);
      if (!year) return std::nullopt;
      date.month = *month;
    } else {
      std::optional<int> day = Number(parts[0], 2), second_month = MonthOf(parts[1]);
      // B.C. needs a year to apply to, so "10 JAN B.C." is no date.
      if (!day || !second_month || before_common_era) return std::nullopt;
      date.day = *day;
      date.month = *second_month;
    }
  } else if (parts.size() == 1) {
    year = YearOf(parts[0]);
    if (!year) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // A day past 31 is dropped but the month kept: "45 MAY 1819" gives 1819 and 500.
  if (date.day > 31) date.day = 0;
  if (year) {
    date.range = year->range;
    // A year that cannot be shown stays 0 while its month and day survive; without a month nothing
    // is left, and the test below gives no date.
    if (!before_common_era && year->year <= kLastShownYear) date.year = year->year;
  }
  if (date.year == 0 && date.month == 0) return std::nullopt;
  return date;
}

}  // namespace

GedcomDate ParseGedcomDate(std::string_view text) {
  std::vector<std::string> words = Words(text);
  size_t i = 0;
  Qualifier qualifier = Qualifier::kNone;
  if (i < words.size()) {
    qualifier = QualifierOf(words[i]);
    // A leading TO is taken off here as a qualifier, before the loop below could stop at it as a
    // range end.
    if (qualifier != Qualifier::kNone) ++i;
  }
  std::vector<std::string> parts;
  for (; i < words.size() && !OneOf(words[i], kRangeEnds); ++i) parts.push_back(words[i]);
  bool range_follows = i < words.size();
  std::optional<DayMonthYear> date = SingleDate(parts);
  if (!date) return {};
  GedcomDate result;
  result.year = static_cast<int16_t>(date->year);
  result.month_day = static_cast<int16_t>(date->month * 100 + date->day);
  // A range word adds the mark only where no qualifier stands: "1850-1860" is approximate, "BEF
  // 1850-1860" stays bounded alone. A year range such as 1056/1060 adds it whatever the qualifier.
  result.approximate = qualifier == Qualifier::kApproximate || date->range ||
                       (range_follows && qualifier == Qualifier::kNone);
  result.bounded = qualifier == Qualifier::kBounded;
  return result;
}

}  // namespace torv::gedcom
