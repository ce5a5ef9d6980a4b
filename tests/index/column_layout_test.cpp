/*
 * Checks how the sort keys of an INDEX decide the order of its columns and how that order becomes
 * the heading line. Key codes and the options that show columns go into PlaceColumns, and
 * HeadingText then titles the resulting layout. The heading tests pass one set of options to both
 * calls, since the layout settles the columns while the options still decide on labels and years
 * only. In the codes used here 1 and 2 stand for the name, 3 and 4 for the birth date, 5 for the
 * death date, 7 for the sex and 8 for the RID.
 */
#include "index/column_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index/index_heading.h"

namespace torv {
namespace {

using C = IndexColumn;

// Keys count from 1, so the first code goes to slot 1 and slot 0 keeps its default. The list must
// leave room for that shift, as nothing checks it against the size of `codes`.
SortKeys KeyedFiles(std::vector<int> codes) {
  SortKeys keys;
  keys.count = static_cast<int>(codes.size());
  for (size_t k = 0; k < codes.size(); ++k) keys.codes[k + 1] = codes[k];
  return keys;
}

// ID is a parameter because it alone decides whether the RID column shows when no first key asks
// for it. The name needs no switch.
DecodedOptions AllColumns(bool id) {
  DecodedOptions options;
  options.ID = id;
  options.SX = options.BD = options.DD = true;
  return options;
}

// With codes 3, 1, 2 and ID, 3 places the birth date, 1 the name, and 2 names the name again and
// adds nothing; death date, sex and RID then follow in their usual order. Codes 0, 6, 9 and 200
// leave the usual order as it is.
TEST(PlaceColumns, SortKeysFirstThenTheRestInTheirOwnOrder) {
  struct {
    std::vector<int> codes;
    bool id;
    std::vector<C> order;
  } cases[] = {
      {{1, 2, 3}, true, {C::kName, C::kBirthDate, C::kDeathDate, C::kSex, C::kRID}},
      {{3, 1, 2}, true, {C::kBirthDate, C::kName, C::kDeathDate, C::kSex, C::kRID}},
      {{8, 1, 2}, false, {C::kRID, C::kName, C::kBirthDate, C::kDeathDate, C::kSex}},
      {{8, 1, 2}, true, {C::kRID, C::kName, C::kBirthDate, C::kDeathDate, C::kSex}},
      {{5, 4}, false, {C::kDeathDate, C::kBirthDate, C::kName, C::kSex}},
      {{7, 2, 1}, false, {C::kSex, C::kName, C::kBirthDate, C::kDeathDate}},
      {{}, false, {C::kName, C::kBirthDate, C::kDeathDate, C::kSex}},
      {{0, 6, 9, 200}, false, {C::kName, C::kBirthDate, C::kDeathDate, C::kSex}},
  };
  for (const auto& c : cases) {
    ColumnLayout layout = PlaceColumns(KeyedFiles(c.codes), AllColumns(c.id));
    EXPECT_EQ(layout.order, c.order) << ::testing::PrintToString(c.codes);
  }
}

// Codes that name one column place it once, at the first key that names it; a RID key after
// the first shows the column only with ID, and then at that key's place.
TEST(PlaceColumns, AColumnStandsAtTheFirstKeyThatNamesItAndRidOnlyFirstOrWithId) {
  // In the first case 8, 4, 5 and 2 place RID, birth date, death date and name; 3 finds the birth
  // date already placed, and only the sex is left to add.
  struct {
    std::vector<int> codes;
    bool id;
    std::vector<C> order;
  } cases[] = {
      {{8, 4, 5, 2, 3}, false, {C::kRID, C::kBirthDate, C::kDeathDate, C::kName, C::kSex}},
      {{2, 1, 4, 3}, false, {C::kName, C::kBirthDate, C::kDeathDate, C::kSex}},
      {{1, 8}, false, {C::kName, C::kBirthDate, C::kDeathDate, C::kSex}},
      {{1, 8}, true, {C::kName, C::kRID, C::kBirthDate, C::kDeathDate, C::kSex}},
  };
  for (const auto& c : cases) {
    ColumnLayout layout = PlaceColumns(KeyedFiles(c.codes), AllColumns(c.id));
    EXPECT_EQ(layout.order, c.order) << ::testing::PrintToString(c.codes) << " ID " << c.id;
  }
}

// A sort key does not make a hidden column visible: codes 3 and 7 ask for birth date and sex, but
// both options are off.
TEST(PlaceColumns, HiddenColumnsAreLeftOut) {
  DecodedOptions options;  // name only
  ColumnLayout layout = PlaceColumns(KeyedFiles({3, 1, 7}), options);
  EXPECT_EQ(layout.order, (std::vector<C>{C::kName}));
}

// The relation column is a position counted from 1: 75 characters stand before RELATION, so it is
// 76.
TEST(HeadingText, WorkedExampleWithEveryColumn) {
  DecodedOptions options = AllColumns(true);
  options.RL = true;
  ColumnLayout layout = PlaceColumns(KeyedFiles({1, 2, 3, 0}), options);
  int relation_column = 0;
  std::string heading =
      HeadingText(layout, options, {.gap = 1, .name_width = 31}, 11, &relation_column);
  EXPECT_EQ(heading,
            "         Name                       BORN          DIED       SEX    RID    RELATION"
            "              REF ");
  EXPECT_EQ(heading.size(), 101u);
  EXPECT_EQ(relation_column, 76);
}

// At width 11 only "Nam" of the title fits. At width 8 the title goes and BORN starts three places
// further left, as the later columns follow the name's width.
TEST(HeadingText, YearsOnlyNarrowNameAndNoLabels) {
  DecodedOptions options;
  options.BD = options.DD = options.OY = true;
  ColumnLayout layout = PlaceColumns(KeyedFiles({1}), options);
  // Starts at -1 to show that the call itself writes 0 when there is no label column.
  int relation_column = -1;
  std::string heading = HeadingText(layout, options, {.name_width = 11}, 5, &relation_column);
  EXPECT_EQ(heading, "         Nam BORN  DIED     REF ");
  EXPECT_EQ(relation_column, 0);
  // A name column shorter than ten positions has no title.
  EXPECT_EQ(HeadingText(layout, options, {.name_width = 8}, 5, &relation_column),
            "          BORN  DIED     REF ");
}

}  // namespace
}  // namespace torv
