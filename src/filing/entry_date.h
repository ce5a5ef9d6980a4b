// A life date as a printed index sets it in words: "31 Aug 1889", "Aug 1889" or "1889" (the parts
// the database does not know are left out, and a day without its month), "c. 1850" for an
// approximate date, "1850!" for one that bounds the event (it came before or after) and "1850@" for
// both; and a life's two dates as "b. 1860", "d. 1631" or "1860–1919".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace torv {

// The database's mark on a date: the NAME record's low bit "?", its high bit "!", both "@".
enum class DateMarking { kNone, kApproximate, kBounded, kBoth };

struct EntryDate {
  int16_t year = 0;       // 0, or 9999 and above: not known
  int16_t month_day = 0;  // month × 100 + day; 0 when neither is known (always 0 with only years)
  DateMarking marking = DateMarking::kNone;
};

// The date in words, UTF-8; empty when neither its year, month nor day is known.
std::string DateInWords(const EntryDate& date);

// The life dates in words: nullopt for a date the index does not show. "b. 1860" for a birth
// alone, "d. 1631" for a death alone, "1860–1919" for both (full dates "5 Dec 1850 – 1 Jan
// 1901"); empty when none is known. The text is one unit a line never breaks.
std::string LifeDatesInWords(const std::optional<EntryDate>& birth,
                             const std::optional<EntryDate>& death);

}  // namespace torv
