/*
 * Lays a date into 11 fixed positions: the field is blanked first and each known part is then
 * written to its own place, so one part can be missing without moving the others. Year 1850 with
 * month_day 1205 gives month 12, day 5 and the text " 5 Dec 1850".
 */
#include "index/date_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "index/decimal_digits.h"
#include "session/month_names.h"

namespace torv {

std::string FormatDate(int16_t year, int16_t month_day) {
  std::array<char, kDateWidth> date;
  WriteDate(year, month_day, date);
  return std::string(date.data(), date.size());
}

void WriteDate(int16_t year, int16_t month_day, std::span<char, kDateWidth> out) {
  static constexpr char kBlankDate[kDateWidth + 1] = "           ";
  std::memcpy(out.data(), kBlankDate, kDateWidth);
  if (year == 0 && month_day == 0) return;
  int month = month_day >= 0 ? month_day / 100 : -((-month_day + 99) / 100);  // rounded down
  int day = month_day % 100;  // keeps the sign of month_day
  if (year > 0 && year < 9999) DigitsAtEnd(out, static_cast<uint32_t>(year));
  if (month >= 0 && month <= 12) {
    std::string_view name = MonthName(month);  // three letters
    out[3] = name[0];
    out[4] = name[1];
    out[5] = name[2];
  }
  if (day > 0) {
    out[1] = static_cast<char>('0' + day % 10);
    if (day >= 10) out[0] = static_cast<char>('0' + day / 10);
  }
}

char DateMark(uint8_t date_marks, DateMarkBits bits) {
  // Code 32 + 31 × low + high.
  static constexpr std::array<char, 4> kMarks = {' ', '?', '!', '@'};
  int low = (date_marks & bits.low) ? 1 : 0;
  int high = (date_marks & bits.high) ? 1 : 0;
  // Low alone gives index 1, high alone 2, both 3.
  return kMarks[low + 2 * high];
}

}  // namespace torv
