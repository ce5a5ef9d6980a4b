/*
 * Checks how the dates, date marks and names of a record become text of fixed width. The tests go
 * through tables of cases: packed month and day numbers and mark bits go in, and the exact
 * characters, blanks included, are compared. One test places a whole date column in a line to see
 * where it is cut. The name tests build records padded with blanks, compose a name from them and
 * compare it with or without its trailing blanks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "index/date_text.h"
#include "index/index_columns.h"
#include "index/name_text.h"

namespace torv {
namespace {

TEST(FormatDate, PlacesDayMonthAndYearInElevenCharacters) {
  struct {
    int16_t year, month_day;
    const char* text;
  } cases[] = {{1850, 312, "12 Mar 1850"},  {1850, 0, "   ??? 1850"},  {0, 1205, " 5 Dec     "},
               {850, 7, " 7 ???  850"},     {0, 0, "           "},     {9999, 312, "12 Mar     "},
               {9998, 312, "12 Mar 9998"},  {-5, 312, "12 Mar     "},  {1850, 1399, "99     1850"},
               {1850, -312, "       1850"}, {1850, -5, "       1850"}, {1, 101, " 1 Jan    1"},
               {32767, 1231, "31 Dec     "}};
  for (const auto& c : cases) {
    EXPECT_EQ(FormatDate(c.year, c.month_day), c.text) << c.year << " " << c.month_day;
  }
}

// Each date has two bits, 0x10 and 0x20 for the birth, 0x40 and 0x80 for the death; both bits
// together give '@'. With 0xFF the low four bits are set as well and change nothing.
TEST(DateMark, BirthAndDeathBitsGiveTheirCharacters) {
  struct {
    uint8_t marks;
    char birth, death;
  } cases[] = {{0x00, ' ', ' '}, {0x10, '?', ' '}, {0x20, '!', ' '}, {0x30, '@', ' '},
               {0x40, ' ', '?'}, {0x80, ' ', '!'}, {0xC0, ' ', '@'}, {0xFF, '@', '@'}};
  for (const auto& c : cases) {
    // The marks are printed as an int, since a uint8_t would come out as a character.
    EXPECT_EQ(DateMark(c.marks, kBirthMark), c.birth) << int{c.marks};
    EXPECT_EQ(DateMark(c.marks, kDeathMark), c.death) << int{c.marks};
  }
}

// The birth date column from position 3 of a line of 20, over blanks, with the columns ending at
// `last`: a date and mark past it are cut there and nothing lands beyond it.
TEST(BirthDateColumn, WholeYearOnlyAndCutAtTheColumnsEnd) {
  // Positions count from 1. The date takes 3 to 13 and its mark 14, so an end at 13 loses just the
  // mark and an end at 8 leaves "12 Mar". With the year only, the mark moves up to 7.
  struct {
    bool year_only;
    int width, last;
    const char* shown;  // the line's text before its trailing blanks
  } cases[] = {{false, 13, 20, "  12 Mar 1850@"},
               {false, 13, 13, "  12 Mar 1850"},
               {false, 13, 8, "  12 Mar"},
               {true, 6, 20, "  1850@"},
               {true, 6, 4, "  18"}};
  NameRecord person;
  person.birth_year = 1850;
  person.birth_month_day = 312;
  person.date_marks = 0x30;
  for (const auto& c : cases) {
    DecodedOptions options;
    options.OY = c.year_only;
    std::array<char, kLineTextLength> line;
    line.fill(' ');
    ColumnArea area(line, c.last);
    RowOf(IndexColumn::kBirthDate).place({area, 3, c.width, person, "", options, 0});
    std::string expected = c.shown;
    // Padded to the full line so that the comparison also covers everything past the column's end.
    expected.resize(line.size(), ' ');
    EXPECT_EQ(std::string(line.data(), line.size()), expected) << c.year_only << " " << c.last;
  }
}

std::string Trimmed(const NameText& name) {
  std::string_view text = FieldText(name);
  size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

SurnameField Surname(const std::string& surname) {
  SurnameField field;
  field.fill(' ');
  surname.copy(field.data(), field.size());
  return field;
}

// The given names may have at most 30 characters and the surname 20. With more, the unsigned
// subtraction wraps round and making the padding throws.
NameRecord Person(std::string given, std::string surname) {
  NameRecord record;
  (given + std::string(30 - given.size(), ' ')).copy(record.given_names.data(), 30);
  (surname + std::string(20 - surname.size(), ' ')).copy(record.surname.data(), 20);
  record.sex = 'F';
  return record;
}

// Capitals go to the surname the entry is filed under: with a married surname that is BAKER, and
// the wife's own Miller stays as written. The married surname comes first or last, depending on
// the form, and her own always follows the given names.
TEST(ComposeNameText, FormsOfAWifeUnderHerOwnAndHerMarriedSurname) {
  NameRecord anna = Person("Anna Maria", "Miller");
  std::optional<SurnameField> baker = Surname("Baker");
  struct {
    bool sf, sc;
    bool married;
    const char* text;
  } cases[] = {{true, false, false, "Miller, Anna Maria"},
               {true, true, false, "MILLER, Anna Maria"},
               {true, true, true, "BAKER, Anna Maria Miller"},
               {true, false, true, "Baker, Anna Maria Miller"},
               {false, false, false, "Anna Maria Miller"},
               {false, true, false, "Anna Maria MILLER"},
               {false, true, true, "Anna Maria Miller BAKER"}};
  for (const auto& c : cases) {
    NameText text = ComposeNameText(anna, c.married ? baker : std::nullopt,
                                    {.surname_first = c.sf, .surname_capitals = c.sc});
    EXPECT_EQ(Trimmed(text), c.text) << c.sf << c.sc << c.married;
  }
}

// An empty surname takes its comma with it, but an empty given name doesn't: the surname first
// then reads "MILLER,".
TEST(ComposeNameText, MissingPartsLeaveNoCommaOrGap) {
  NameForm first{.surname_first = true, .surname_capitals = true};
  NameForm last{.surname_first = false, .surname_capitals = true};
  EXPECT_EQ(Trimmed(ComposeNameText(Person("Anna", ""), std::nullopt, first)), "Anna");
  EXPECT_EQ(Trimmed(ComposeNameText(Person("", "Miller"), std::nullopt, last)), "MILLER");
  EXPECT_EQ(Trimmed(ComposeNameText(Person("", "Miller"), std::nullopt, first)), "MILLER,");
}

// The full fields need more than the 65 characters of the name area. Own surname last: 20 + 2 + 30
// + 1 leaves 12 for it. Married surname last: 30 + 1 + 20 + 1 leaves 13.
TEST(ComposeNameText, FullFieldsAreCutAtTheNameAreasEnd) {
  NameRecord full = Person(std::string(30, 'g'), std::string(20, 's'));
  std::optional<SurnameField> married = Surname(std::string(20, 'h'));
  // Without a surname first the married surname is the last and is cut at the area's end.
  EXPECT_EQ(FieldText(ComposeNameText(full, married, {.surname_first = false})),
            std::string(30, 'g') + " " + std::string(20, 's') + " " + std::string(13, 'h'));
  // With it first, the own surname comes last and is cut.
  EXPECT_EQ(FieldText(ComposeNameText(full, married, {.surname_first = true})),
            std::string(20, 'h') + ", " + std::string(30, 'g') + " " + std::string(12, 's'));
}

}  // namespace
}  // namespace torv
