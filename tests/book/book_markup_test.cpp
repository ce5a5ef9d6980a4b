// The texts of the book's blocks: life dates, the fields of an entry in their order with the
// ones not shown left out, spouse references in italics, and names that cannot turn into markup.
#include "book/book_markup.h"

#include <gtest/gtest.h>

namespace torv {
namespace {

TEST(BookMarkupTest, LifeDatesJoinWithADash) {
  struct Case {
    std::optional<std::string> birth, death;
    std::string expected;
  };
  // A death that is present but blank keeps the dash, as in "1799–", while an absent one leaves
  // "1799" alone; with no date on either side there is no dash. Dates with a space inside, such as
  // "5 Dec 1850?", get spaces round the dash, and runs of inner spaces shrink to one.
  const Case cases[] = {
      {"1799", "1868", "1799\u20131868"},
      {"1799?", "1868!", "1799?\u20131868!"},
      {"  1799 ", "    ", "1799\u2013"},
      {"    ", "1868", "\u20131868"},
      {"    ", "    ", ""},
      {"1799", std::nullopt, "1799"},
      {std::nullopt, "1868", "\u20131868"},
      {std::nullopt, std::nullopt, ""},
      {" 5 Dec 1850?", " 1 Jan 1901 ", "5 Dec 1850? \u2013 1 Jan 1901"},
      {" 5 Feb     !", "   ??? 1916!", "5 Feb ! \u2013 ??? 1916!"},
  };
  for (const Case& c : cases) {
    BookEntry entry;
    entry.birth = c.birth;
    entry.death = c.death;
    EXPECT_EQ(LifeDates(entry), c.expected) << c.expected;
  }
}

TEST(BookMarkupTest, AnEntryListsItsShownFieldsThenItsReferences) {
  BookEntry entry;
  entry.surname = "BRAMLEY";
  entry.given_names = "Alice <b>&";
  entry.birth_surname = "Ashworth";
  entry.sex = "F";
  entry.rid = "  123";
  entry.birth = "1799?";
  entry.death = "1868";
  entry.label = "g3gMother   ";
  entry.references = {{" 3-12 SF", false}, {"(sp)4-05", true}};
  // The surname is set but must not appear. The no-break span goes round the pieces that hold a
  // space here, "ID 123" and "3-12 SF".
  EXPECT_EQ(EntryMarkup(entry),
            "Alice &lt;b&gt;&amp; (Ashworth), 1799?\u20131868, F, <span allow_breaks=\"false\">ID "
            "123</span>, g3gMother\u2003<span allow_breaks=\"false\">3-12 SF</span>, "
            "<i>(sp)4-05</i>");
  entry.birth_surname.reset();
  entry.sex.reset();
  entry.rid.reset();
  entry.birth.reset();
  entry.death.reset();
  // A label of nothing but spaces must vanish like the fields just reset, taking its comma with
  // it.
  entry.label = "            ";
  entry.references = {{"  05", false}};
  EXPECT_EQ(EntryMarkup(entry), "Alice &lt;b&gt;&amp;\u200305");
}

TEST(BookMarkupTest, SeeLinesPointToTheMarriedSurnameInCapitals) {
  BookEntry entry;
  entry.surname = "Bramley";
  entry.given_names = "  ";
  // The bytes are Å and ö in the PC character set. A hex escape ends at the first character that
  // is not a hex digit, here n and m.
  entry.birth_surname = "\x8fngstr\x94m";
  EXPECT_EQ(SeeMarkup(entry, true),
            "<span size=\"88%\">\u00c5NGSTR\u00d6M</span>, [\u2014?\u2014], <i>see</i> "
            "<span size=\"88%\">BRAMLEY</span>");
  // With false the birth surname is left out although the entry still holds one.
  EXPECT_EQ(SeeMarkup(entry, false),
            "[\u2014?\u2014], <i>see</i> <span size=\"88%\">BRAMLEY</span>");
}

}  // namespace
}  // namespace torv
