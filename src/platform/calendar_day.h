// The day a run makes its output on, in the machine's local time zone: the date that published
// pages bear and from which the age of a person is reckoned. SOURCE_DATE_EPOCH, when set to a
// number of seconds, stands for the clock, so that the same database makes the same pages.
#pragma once

#include <compare>

namespace torv {

struct CalendarDay {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  auto operator<=>(const CalendarDay&) const = default;
};

CalendarDay Today();

}  // namespace torv
