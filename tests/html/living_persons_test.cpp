// The rule that keeps persons who may be living out of a published index: a table of birth and
// death cases against one day, and what each choice shows of such a person.
#include "html/living_persons.h"

#include <gtest/gtest.h>

namespace torv {
namespace {

// A fixed day keeps the cases independent of the clock. It puts the bound of 100 years at 4
// January 1927.
constexpr CalendarDay kToday{2027, 1, 4};

struct LivingCase {
  const char* what;
  LifeDates life;
  bool living;
};

// A missing month or day counts as the latest it could be. 1927 alone may mean 31 December, which
// is 99 years before the day, so the person may be living; 1926 alone is past 100 years even then.
// Exactly 100 years is already outside the rule, and a recorded death settles the case whatever
// the birth.
TEST(LivingPersonsTest, WhoMayBeLivingOnADay) {
  const LivingCase kCases[] = {
      {"no dates at all", {}, true},
      {"a death date without a birth", {.died = true}, false},
      {"born 99 years ago", {.birth_year = 1928, .birth_month = 3, .birth_day = 2}, true},
      {"born last year", {.birth_year = 2026}, true},
      {"born 100 years ago to the day",
       {.birth_year = 1927, .birth_month = 1, .birth_day = 4},
       false},
      {"born 100 years ago less a day",
       {.birth_year = 1927, .birth_month = 1, .birth_day = 5},
       true},
      {"born 101 years ago", {.birth_year = 1926, .birth_month = 6, .birth_day = 1}, false},
      {"the year only, 100 years ago: may be under 100", {.birth_year = 1927}, true},
      {"the year only, 101 years ago", {.birth_year = 1926}, false},
      {"year and month, the month of 100 years ago", {.birth_year = 1927, .birth_month = 1}, true},
      {"year and month, before it", {.birth_year = 1926, .birth_month = 12}, false},
      {"born 99 years ago and died", {.birth_year = 1928, .died = true}, false},
      {"born long ago", {.birth_year = 1650}, false},
  };
  for (const LivingCase& c : kCases) {
    EXPECT_EQ(MayBeLiving(c.life, kToday), c.living) << c.what;
  }
}

// The expected flag tells whether the rule was applied to the person, not whether they may be
// living: kShow gives false for the one born in 1990. Initials pass over brackets, quotes and
// double blanks and keep an accented letter whole. An empty given name stays empty but still
// carries the flag.
TEST(LivingPersonsTest, EachChoiceShowsALivingPersonItsWay) {
  const LifeDates young{.birth_year = 1990};
  const LifeDates old{.birth_year = 1850, .died = true};
  struct ShowCase {
    LivingChoice choice;
    const LifeDates& life;
    const char* given;
    const char* shown;
    bool living;
  } const kCases[] = {
      {LivingChoice::kHide, young, "John William", "Living", true},
      {LivingChoice::kInitials, young, "John William", "J. W.", true},
      {LivingChoice::kInitials, young, "\u00c5sa  (Jack) \"Bo\"", "\u00c5. J. B.", true},
      {LivingChoice::kInitials, young, "", "", true},
      {LivingChoice::kShow, young, "John William", "John William", false},
      {LivingChoice::kHide, old, "John William", "John William", false},
      {LivingChoice::kInitials, old, "John William", "John William", false},
  };
  for (const ShowCase& c : kCases) {
    ShownPerson shown = ShowPerson(c.choice, c.life, c.given, kToday);
    EXPECT_EQ(shown.given_names, c.shown) << LivingChoiceWord(c.choice) << " " << c.given;
    EXPECT_EQ(shown.living, c.living) << LivingChoiceWord(c.choice) << " " << c.given;
  }
}

TEST(LivingPersonsTest, ChoicesAreNamedByTheirWords) {
  // The word of a choice must lead back to that choice, so two choices can't share one.
  for (LivingChoice choice : {LivingChoice::kHide, LivingChoice::kInitials, LivingChoice::kShow}) {
    EXPECT_EQ(LivingChoiceNamed(LivingChoiceWord(choice)), choice);
    EXPECT_FALSE(LivingChoiceNote(choice).empty());
  }
  // A word that belongs to no choice gives nullopt instead of falling back to a default.
  EXPECT_EQ(LivingChoiceNamed("Hide"), std::nullopt);
}

}  // namespace
}  // namespace torv
