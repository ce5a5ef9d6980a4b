// The fields the book gets of an entry: the columns the run shows with the texts the line shows,
// a wife's own surname beside the married one, the dates as the book sets them, spouse
// references, and which INDEX is in name order.
#include "index/book_entry_fields.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace torv {
namespace {

// Blanks come first because the copy stops at the end of the text and adds no terminating zero:
// "Miller" in 20 places keeps 14 blanks after it. A text longer than N is cut.
template <size_t N>
std::array<char, N> Field(std::string_view text) {
  std::array<char, N> field;
  field.fill(' ');
  std::copy_n(text.begin(), std::min(text.size(), N), field.begin());
  return field;
}

// A month and day are held as month * 100 + day, so 312 is 12 March. Of the marks, 0x10 puts "?"
// after the birth date, and 0x40 with 0x80 puts "@" after the death date.
NameRecord Anna() {
  NameRecord person;
  person.RID = 123;
  person.sex = 'F';
  person.birth_year = 1850;
  person.birth_month_day = 312;
  person.death_year = 1901;
  person.date_marks = 0x10 | 0x40 | 0x80;
  person.surname = Field<20>("Miller");
  person.given_names = Field<30>("Anna Maria");
  return person;
}

TEST(BookEntryFields, TheShownColumnsWithTheLinesTexts) {
  DecodedOptions options;
  options.RL = true;
  ColumnLayout columns;
  columns.order = {IndexColumn::kName, IndexColumn::kBirthDate, IndexColumn::kDeathDate,
                   IndexColumn::kSex, IndexColumn::kRID};
  BookEntry entry =
      BookEntryFields(Anna(), Field<20>("Baker"), columns, options, Relationship{-1, -1});
  EXPECT_EQ(entry.surname, std::string("Baker") + std::string(15, ' '));
  EXPECT_EQ(entry.birth_surname, std::string("Miller") + std::string(14, ' '));
  EXPECT_EQ(entry.given_names.substr(0, 11), "Anna Maria ");
  ASSERT_TRUE(entry.birth && entry.death);
  EXPECT_EQ(DateInWords(*entry.birth), "c. 12 Mar 1850");
  EXPECT_EQ(DateInWords(*entry.death), "1901@");  // a month of 0 with a year
  EXPECT_EQ(entry.married_surnames, std::vector<std::string>{entry.surname});
  // The homonyms' order reads the whole birth date and the RID, shown or not.
  EXPECT_EQ(entry.filing_birth_month_day, 312);
  EXPECT_EQ(entry.filing_rid, 123);
  EXPECT_EQ(entry.sex, "F");
  EXPECT_EQ(entry.rid, "123");
  EXPECT_EQ(entry.label, "Mother      ");

  options.OY = true;
  options.RL = false;
  columns.order = {IndexColumn::kName, IndexColumn::kDeathDate};
  entry = BookEntryFields(Anna(), std::nullopt, columns, options, Relationship{-1, -1});
  EXPECT_EQ(entry.surname.substr(0, 7), "Miller ");
  EXPECT_FALSE(entry.birth_surname || entry.birth || entry.sex || entry.rid || entry.label);
  EXPECT_TRUE(entry.married_surnames.empty());
  ASSERT_TRUE(entry.death);
  EXPECT_EQ(DateInWords(*entry.death), "1901@");
  EXPECT_EQ(entry.filing_birth_month_day, 312);
}

// The leading "(sp)" makes a spouse reference; the "S" at the end of "3-12 S" does not. References
// keep the order they were added in, and the blank before "05" stays.
TEST(BookEntryFields, ReferencesAsASpouseAreMarked) {
  BookEntry entry;
  AddBookReference(entry, "(sp)3-05");
  AddBookReference(entry, " 05");
  AddBookReference(entry, "3-12 S");
  ASSERT_EQ(entry.references.size(), 3u);
  EXPECT_TRUE(entry.references[0].spouse);
  EXPECT_FALSE(entry.references[1].spouse || entry.references[2].spouse);
  EXPECT_EQ(entry.references[1].text, " 05");
}

// Each value is a key count, then the codes from slot 1 on. Codes 1 and 2 both sort by name; a
// name key in second place, as after code 8, is not enough.
TEST(BookEntryFields, AnIndexIsInNameOrderWhenItsFirstKeyIsTheName) {
  EXPECT_TRUE(IndexInNameOrder({1, {0, 1}}));
  EXPECT_TRUE(IndexInNameOrder({2, {0, 2, 3}}));
  EXPECT_FALSE(IndexInNameOrder({2, {0, 8, 1}}));
  EXPECT_FALSE(IndexInNameOrder({1, {0, 3}}));
  EXPECT_FALSE(IndexInNameOrder({0, {}}));
}

}  // namespace
}  // namespace torv
