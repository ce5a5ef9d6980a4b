#include "filing/entry_date.h"

#include "filing/index_words.h"

namespace torv {
namespace {

constexpr std::string_view kEnDash = "\u2013";

bool KnownYear(int16_t year) { return year > 0 && year < 9999; }

// The mark that stays after the date; an approximate date gets "c." before it instead.
std::string_view MarkAfter(DateMarking marking) {
  switch (marking) {
    case DateMarking::kBounded:
      return "!";
    case DateMarking::kBoth:
      return "@";
    case DateMarking::kNone:
    case DateMarking::kApproximate:
      break;
  }
  return "";
}

bool HasMonth(const std::optional<EntryDate>& date) {
  if (!date) return false;
  int month = date->month_day / 100;
  return month >= 1 && month <= 12;
}

}  // namespace

std::string DateInWords(const EntryDate& date) {
  // The month-day splits as the text index splits it: a negative one has neither part.
  int month = date.month_day / 100;
  int day = date.month_day % 100;
  bool known_month = month >= 1 && month <= 12;
  std::string text;
  // A day of no month says nothing a reader can use.
  if (known_month && day > 0) text += std::to_string(day) + " ";
  if (known_month) text += std::string(MonthWord(month));
  if (KnownYear(date.year)) text += (text.empty() ? "" : " ") + std::to_string(date.year);
  if (text.empty()) return text;
  if (date.marking == DateMarking::kApproximate) {
    text = std::string(Word(IndexWord::kCirca)) + " " + text;
  }
  return text + std::string(MarkAfter(date.marking));
}

std::string LifeDatesInWords(const std::optional<EntryDate>& birth,
                             const std::optional<EntryDate>& death) {
  std::string born = birth ? DateInWords(*birth) : "";
  std::string died = death ? DateInWords(*death) : "";
  if (born.empty() && died.empty()) return "";
  if (died.empty()) return std::string(Word(IndexWord::kBorn)) + " " + born;
  if (born.empty()) return std::string(Word(IndexWord::kDied)) + " " + died;
  // Dates with a month stand apart from the dash between them.
  bool spaced = HasMonth(birth) || HasMonth(death);
  std::string dash = spaced ? " " + std::string(kEnDash) + " " : std::string(kEnDash);
  return born + dash + died;
}

}  // namespace torv
