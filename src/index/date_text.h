// Dates of the NAME file as the index prints them: " 5 Dec 1850" in 11 characters, with "???"
// for a month of 0, and the mark character that follows a date ("?" or "!").
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace torv {

inline constexpr size_t kDateWidth = 11;

// The 11-character date text: the day at 1-2, the month name at 4-6, the year right-aligned at
// the end; a part that is not given (year 0 or 9999 and above, day 0) stays blank.
std::string FormatDate(int16_t year, int16_t month_day);
// The same text written over `out`.
void WriteDate(int16_t year, int16_t month_day, std::span<char, kDateWidth> out);

// The bits of the NAME record's date marks byte that belong to one date.
struct DateMarkBits {
  uint8_t low;
  uint8_t high;
};
inline constexpr DateMarkBits kBirthMark = {0x10, 0x20};
inline constexpr DateMarkBits kDeathMark = {0x40, 0x80};

// blank, "?" (low), "!" (high) or "@" (both).
char DateMark(uint8_t date_marks, DateMarkBits bits);

}  // namespace torv
