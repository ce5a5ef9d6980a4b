/*
 * Looks a month number up in a fixed table whose entry 0 lets months 1-12 index it directly.
 */
#include "session/month_names.h"

#include <array>

namespace torv {

std::string_view MonthName(int month) {
  static constexpr std::array<std::string_view, 13> kMonthNames = {
      "???", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return (month >= 0 && month <= 12) ? kMonthNames[month] : std::string_view();
}

}  // namespace torv
