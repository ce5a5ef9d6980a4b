#include "index/date_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <string_view>

#include "session/month_names.h"

namespace torv {

std::string FormatDate(int16_t year, int16_t month_day) {
  // Eleven characters stay within the string's own storage; the parts are written in place.
  std::string date(kDateWidth, ' ');
  if (year == 0 && month_day == 0) return date;
  int month = month_day >= 0 ? month_day / 100 : -((-month_day + 99) / 100);  // rounded down
  int day = month_day % 100;  // keeps the sign of month_day
  if (year > 0 && year < 9999) {
    char digits[4];
    char* end = std::to_chars(std::begin(digits), std::end(digits), year).ptr;
    std::copy(digits, end, date.end() - (end - digits));
  }
  if (month >= 0 && month <= 12) date.replace(3, 3, MonthName(month));
  if (day > 0) {
    date[1] = static_cast<char>('0' + day % 10);
    if (day >= 10) date[0] = static_cast<char>('0' + day / 10);
  }
  return date;
}

char DateMark(uint8_t date_marks, DateMarkBits bits) {
  // Code 32 + 31 × low + high.
  static constexpr std::array<char, 4> kMarks = {' ', '?', '!', '@'};
  int low = (date_marks & bits.low) ? 1 : 0;
  int high = (date_marks & bits.high) ? 1 : 0;
  return kMarks[low + 2 * high];
}

}  // namespace torv
