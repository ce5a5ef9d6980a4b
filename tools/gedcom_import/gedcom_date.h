// GEDCOM dates as the NAME record holds them: a year (0 = none), month × 100 + day (0 = none)
// and the two uncertainty marks of the record's date mark bits.
//
//   "24 MAY 1819"       1819, 524
//   "ABT. 1886"         1886, 0, approximate       (also EST, CAL, BET ... AND/-, FROM ... TO)
//   "BEF. 23 JUL 1930"  1930, 723, bounded         (also AFT)
//   "12 MAR 1637/1638"  1638, 312: a dual year stands for its later, modern-style year
//   "1056/1060"         1056, 0, approximate: a year range stands for its first year
//   "10 JAN"            0, 110: day and month without a year
//   "26 JUN 34 B.C."    0, 626: a year before the common era cannot be shown; day and month stay
//   "deceased"          0, 0: a phrase holds no date
#pragma once

#include <cstdint>
#include <string_view>

namespace torv::gedcom {

struct GedcomDate {
  int16_t year = 0;
  int16_t month_day = 0;
  bool approximate = false;  // ABT, EST, CAL, BET, FROM, ranges: the "?" mark
  bool bounded = false;      // BEF, AFT: the "!" mark

  bool operator==(const GedcomDate&) const = default;
};

GedcomDate ParseGedcomDate(std::string_view text);

}  // namespace torv::gedcom
