#include "index/date_text.h"

#include <array>
#include <string_view>

#include "session/text_fields.h"
#include "session/month_names.h"

namespace torv {

std::string FormatDate(int16_t year, int16_t month_day) {
  std::string date(kDateWidth, ' ');
  if (year == 0 && month_day == 0) return date;
  int month = month_day >= 0 ? month_day / 100 : -((-month_day + 99) / 100);  // rounded down
  int day = month_day % 100;  // keeps the sign of month_day
  if (year > 0 && year < 9999) {
    std::string text = " " + std::to_string(year);
    date.replace(kDateWidth - text.size(), text.size(), text);
  }
  if (month >= 0 && month <= 12) date.replace(3, 3, MonthName(month));
  if (day > 0) date.replace(0, 2, RightAligned(" " + std::to_string(day), 2));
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
