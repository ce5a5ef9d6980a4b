// Who a published index names in full. A person who may still be alive is shown as "Living":
// the surname and the references stay, so the index still leads to the pages, but the given
// names, the dates and the relationship label do not go online. With `initials` the initials of
// the given names stay; `show` shows everyone as the book does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/calendar_day.h"

namespace torv {

enum class LivingChoice { kHide, kInitials, kShow };

// The word of `--living` for each choice, and back (nullopt for another word).
std::string_view LivingChoiceWord(LivingChoice choice);
std::optional<LivingChoice> LivingChoiceNamed(std::string_view word);
// The headnote's sentence that tells the reader which choice was made.
std::string_view LivingChoiceNote(LivingChoice choice);

// A person's life as the NAME record dates it; a part that is not known is 0.
struct LifeDates {
  int birth_year = 0;
  int birth_month = 0;
  int birth_day = 0;
  bool died = false;  // a death date, or any part of one, is recorded
};

// Whether the person may be alive on `today`: no death recorded, and born less than 100 years
// before today, or at a time not known well enough to tell (no birth year: we protect). Unknown
// parts of a birth date count as late as they can be.
bool MayBeLiving(const LifeDates& life, CalendarDay today);

// What of a person the index shows under the choice.
struct ShownPerson {
  std::string given_names;  // UTF-8: as given, their initials ("J. W."), or "Living"
  bool living = false;      // shown as living: no dates and no relationship label
};

// `given_names`: UTF-8, with the blanks at their ends already taken off.
ShownPerson ShowPerson(LivingChoice choice, const LifeDates& life, std::string_view given_names,
                       CalendarDay today);

}  // namespace torv
