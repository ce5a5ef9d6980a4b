// Life dates in words: the parts the database knows, the marks as a book sets them, and "b.",
// "d." or a range for the two dates of a life.
#include "filing/entry_date.h"

#include <gtest/gtest.h>

namespace torv {
namespace {

constexpr DateMarking kNone = DateMarking::kNone;
constexpr DateMarking kAbout = DateMarking::kApproximate;
constexpr DateMarking kBound = DateMarking::kBounded;
constexpr DateMarking kBoth = DateMarking::kBoth;

TEST(EntryDateTest, LifeDatesReadAsABookSetsThem) {
  struct Case {
    std::optional<EntryDate> birth, death;
    const char* expected;
  };
  const Case cases[] = {
      {EntryDate{1860, 0, kNone}, EntryDate{1919, 0, kNone}, "1860\u20131919"},
      {EntryDate{1860, 0, kNone}, EntryDate{0, 0, kNone}, "b. 1860"},
      {EntryDate{1860, 0, kNone}, std::nullopt, "b. 1860"},
      {EntryDate{0, 0, kNone}, EntryDate{1631, 0, kNone}, "d. 1631"},
      {std::nullopt, EntryDate{1631, 0, kNone}, "d. 1631"},
      {EntryDate{0, 0, kNone}, EntryDate{0, 0, kNone}, ""},
      {std::nullopt, std::nullopt, ""},
      {EntryDate{1889, 831, kNone}, EntryDate{1945, 0, kNone}, "31 Aug 1889 \u2013 1945"},
      {EntryDate{1996, 626, kNone}, EntryDate{0, 0, kNone}, "b. 26 Jun 1996"},
      {EntryDate{1886, 0, kAbout}, EntryDate{0, 0, kNone}, "b. c. 1886"},
      {EntryDate{1850, 5, kAbout}, EntryDate{1901, 0, kBound}, "c. 1850\u20131901!"},
      {EntryDate{1850, 0, kBoth}, EntryDate{1901, 1200, kNone}, "1850@ \u2013 Dec 1901"},
      // A mark on a date the database does not know stands for nothing.
      {EntryDate{0, 0, kBound}, EntryDate{1700, 0, kNone}, "d. 1700"},
  };
  for (const Case& c : cases) EXPECT_EQ(LifeDatesInWords(c.birth, c.death), c.expected);
}

TEST(EntryDateTest, ADateShowsOnlyThePartsItKnows) {
  struct Case {
    EntryDate date;
    const char* expected;
  };
  const Case cases[] = {
      {{1850, 312, kNone}, "12 Mar 1850"},
      {{1850, 0, kNone}, "1850"},
      {{1850, 300, kNone}, "Mar 1850"},
      {{1850, 7, kNone}, "1850"},  // a day of no month
      {{0, 7, kNone}, ""},
      {{0, 1205, kNone}, "5 Dec"},
      {{9999, 1205, kNone}, "5 Dec"},
      {{850, 1300, kNone}, "850"},
      {{1850, -312, kNone}, "1850"},
      {{1850, 312, kAbout}, "c. 12 Mar 1850"},
      {{1850, 312, kBound}, "12 Mar 1850!"},
      {{1850, 312, kBoth}, "12 Mar 1850@"},
  };
  for (const Case& c : cases) EXPECT_EQ(DateInWords(c.date), c.expected);
}

}  // namespace
}  // namespace torv
