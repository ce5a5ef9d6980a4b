// The texts of the book's blocks: the fields of an entry in their order with the ones not shown
// left out, the life dates in words and texts with blanks kept whole, spouse references in
// italics, see lines and pointers in capitals, and names that cannot turn into markup.
#include "book/book_markup.h"

#include <gtest/gtest.h>

namespace torv {
namespace {

constexpr std::string_view kWhole = "<span allow_breaks=\"false\">";

std::string Whole(const std::string& text) { return std::string(kWhole) + text + "</span>"; }

FiledLine Line(std::string given, std::string own = "", std::string see = "") {
  return {.kind = see.empty() ? FiledLineKind::kPerson : FiledLineKind::kSee,
          .entry = 0,
          .given_names = std::move(given),
          .own_surname = std::move(own),
          .see = std::move(see)};
}

TEST(BookMarkupTest, AnEntryListsItsShownFieldsThenItsReferences) {
  BookEntry entry;
  entry.sex = "F";
  entry.rid = "  123";
  entry.birth = EntryDate{.year = 1799, .month_day = 0, .marking = DateMarking::kApproximate};
  entry.death = EntryDate{.year = 1868};
  entry.label = "g3gMother   ";
  entry.references = {{" 3-12 SF", false}, {"(sp)4-05", true}};
  EXPECT_EQ(EntryMarkup(entry, Line("Alice <b>&", "Ashworth")),
            "Alice &lt;b&gt;&amp; (Ashworth), " + Whole("c. 1799\u20131868") + ", F, " +
                Whole("ID 123") + ", g3gMother\u2003" + Whole("3-12 SF") + ", <i>(sp)4-05</i>");
  entry.sex.reset();
  entry.rid.reset();
  entry.birth.reset();
  entry.death = EntryDate{.year = 1868};
  entry.label = "            ";
  entry.references = {{"  05", false}};
  EXPECT_EQ(EntryMarkup(entry, Line("Alice")), "Alice, " + Whole("d. 1868") + "\u200305");
}

// A line may break at the blank after a date, never within it: not after the dash of a range
// that holds no blank, nor between a mark and its year.
TEST(BookMarkupTest, ADateRangeIsNeverBrokenAcrossLines) {
  BookEntry entry;
  entry.references = {{"  05", false}};
  entry.birth = EntryDate{.year = 1858};
  entry.death = EntryDate{.year = 1921};
  EXPECT_EQ(EntryMarkup(entry, Line("Ann")), "Ann, " + Whole("1858\u20131921") + "\u200305");
  entry.death = EntryDate{.year = 1921, .month_day = 0, .marking = DateMarking::kBounded};
  EXPECT_EQ(EntryMarkup(entry, Line("Ann")), "Ann, " + Whole("1858\u20131921!") + "\u200305");
}

TEST(BookMarkupTest, SeeLinesAndPointersNameTheSurnamesInCapitals) {
  EXPECT_EQ(SeeMarkup(Line("[\u2014?\u2014]", "", "Bramley"), "\u00c5ngstr\u00f6m"),
            "<span size=\"88%\">\u00c5NGSTR\u00d6M</span>, [\u2014?\u2014], <i>see</i> "
            "<span size=\"88%\">BRAMLEY</span>");
  EXPECT_EQ(SeeMarkup(Line("Jane", "Doe", "Smith")),
            "Jane (Doe), <i>see</i> <span size=\"88%\">SMITH</span>");
  EXPECT_EQ(PointerMarkup("van Dijk", "Dijk"),
            "<span size=\"88%\">VAN DIJK</span>, <i>see</i> <span size=\"88%\">DIJK</span>");
}

}  // namespace
}  // namespace torv
