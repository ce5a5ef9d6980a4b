/*
 * Checks the conversion of a reference record into its printed text, together with the
 * relationship pair and chain value that come with it. Parameterized cases look up a report type,
 * take its reference form and compare the resulting text, while chart numbers are also passed
 * straight to the chart function. The last tests decode relationships from a packed table indexed
 * by RID. No state is shared between the tests.
 */
#include "index/reference_text.h"

#include <gtest/gtest.h>

#include "datafiles/relationship_table.h"
#include "index/chart_reference.h"

namespace torv {
namespace {

// The offsets matter by type: in type 5 offset2 selects the letters after the number, and in type
// 7 offset4 supplies the first number.
struct NumberedCase {
  int type;
  int16_t offset2, offset4, first, second;
  const char* text;
};

class NumberedReferences : public ::testing::TestWithParam<NumberedCase> {};

TEST_P(NumberedReferences, ShowFirstAndSecondNumber) {
  const NumberedCase& c = GetParam();
  ReferenceRecord record{.offset2 = c.offset2,
                         .offset4 = c.offset4,
                         .first_number = c.first,
                         .second_number = c.second};
  // The lookup result is dereferenced at once, so a case may only use a type that FindReportType
  // knows.
  EXPECT_EQ(ReferenceOf(record, FindReportType(c.type)->reference_form).text(), c.text);
}

// A zero first number is left out and a blank stands before the second, padded to two digits: 0
// and 5 give " 05". A negative first number becomes "(sp)", and -32768 must print as 32768, which
// int16_t cannot hold.
INSTANTIATE_TEST_SUITE_P(
    LayoutA, NumberedReferences,
    ::testing::Values(NumberedCase{1, 0, 0, 0, 5, " 05"}, NumberedCase{1, 0, 0, 0, 12, " 12"},
                      NumberedCase{2, 0, 0, 0, 123, " 123"}, NumberedCase{1, 0, 0, 0, 0, " 00"},
                      NumberedCase{1, 0, 0, 0, -5, " 05"}, NumberedCase{3, 0, 0, 0, -12, "-12"},
                      NumberedCase{1, 0, 0, 3, 5, "3-05"}, NumberedCase{1, 0, 0, -3, 5, "(sp)3-05"},
                      NumberedCase{6, 0, 0, 12, 7, "12-07"},
                      NumberedCase{10, 0, 0, -32768, -32768, "(sp)32768-32768"},
                      // Type 7 takes its first number from offset 4, negated by a negative
                      // offset 6, and always shows it.
                      NumberedCase{7, 0, 3, -1, 5, "(sp)3-05"}, NumberedCase{7, 0, 3, 9, 5, "3-05"},
                      NumberedCase{7, 0, 0, 0, 5, "0-05"}, NumberedCase{7, 0, 0, 0, -12, "0-12"}));

// A zero number drops out beside a nonzero one: 7 and 0 give "7 M". Signs vanish without "(sp)",
// and offset2 values 8 and -1 add no letters.
INSTANTIATE_TEST_SUITE_P(
    FamilyGroups, NumberedReferences,
    ::testing::Values(NumberedCase{5, 1, 0, 0, 12, "12 F"}, NumberedCase{5, 5, 0, 3, 12, "3-12 SF"},
                      NumberedCase{5, 0, 0, 0, 0, "0 *"}, NumberedCase{5, 2, 0, 7, 0, "7 M"},
                      NumberedCase{5, 3, 0, 0, 4, "4 C"}, NumberedCase{5, 4, 0, 0, 4, "4 S"},
                      NumberedCase{5, 6, 0, 0, 4, "4 SM"}, NumberedCase{5, 7, 0, 0, 4, "4 CS"},
                      NumberedCase{5, 8, 0, 0, 12, "12"}, NumberedCase{5, -1, 0, 0, 12, "12"},
                      NumberedCase{5, 1, 0, -3, -12, "3-12 F"}));

TEST(ChartReference, NamesChartGenerationChartAndPosition) {
  // Charts start at every fourth generation and number their positions 1 to 15. For 100, in
  // generation 6, two halvings give 25, the tenth number of generation 4 (16 to 31); position 4
  // remains, hence "4-10 #4".
  struct {
    double number;
    const char* text;
    int generation;
  } cases[] = {{1, "0-1 #1", 0},          {2, "0-1 #2", 1},   {15, "0-1 #15", 3},
               {16, "4-1 #1", 4},         {31, "4-16 #1", 4}, {32, "4-1 #2", 5},
               {100, "4-10 #4", 6},       {256, "8-1 #1", 8}, {-16, "4-1 #1", 4},
               {65535, "12-4096 #15", 15}};
  for (const auto& c : cases) {
    ChartReference reference = ChartReferenceOf(c.number);
    EXPECT_EQ(reference.text, c.text) << c.number;
    EXPECT_EQ(reference.generation, c.generation) << c.number;
  }
}

TEST(ChartReference, HugeNumbersGiveTheirWholeText) {
  // 2^100: generation 100, the first chart of generation 100, its root.
  EXPECT_EQ(ChartReferenceOf(1267650600228229401496703205376.0).text, "100-1 #1");
}

// The pair and the chain come with the text, from the same record.
TEST(ReferenceOf, ChartsStandForDirectAncestorsAndTheChainGoesOn) {
  ReferenceRecord chart{.chain = -7, .ancestor_number = 100};
  Reference charted = ReferenceOf(chart, ReferenceForm::kChartPosition);
  EXPECT_EQ(charted.text(), "4-10 #4");
  // Both values are the negated generation of number 100.
  EXPECT_EQ(charted.relationship, (Relationship{-6, -6}));
  EXPECT_EQ(charted.chain, -7);
  ReferenceRecord numbered{.offset2 = -2, .offset4 = 1, .first_number = 4};
  Reference reference = ReferenceOf(numbered, ReferenceForm::kNumbers);
  EXPECT_EQ(reference.relationship, (Relationship{-2, 1}));
  EXPECT_EQ(reference.chain, 0);
}

TEST(TableRelationship, DecodesThePackedEntryByRid) {
  // Packing takes the first distance as positive, and decoding returns it negated.
  std::vector<int16_t> table = {0, PackRelationship(2, -1), 128, PackRelationship(3, 3)};
  EXPECT_EQ(TableRelationship(table, 0), (Relationship{0, 0}));
  EXPECT_EQ(TableRelationship(table, 1), (Relationship{-2, -1}));
  EXPECT_EQ(TableRelationship(table, 2), (Relationship{0, 0}));  // the subject
  EXPECT_EQ(TableRelationship(table, 3), (Relationship{-3, 3}));
}

TEST(TableRelationship, RidOutsideTheTableHasNoRelationship) {
  // Both entries are nonzero, so a blank result cannot come from a neighbouring entry; RID 2 is
  // the first past the end.
  std::vector<int16_t> table = {PackRelationship(1, -1), PackRelationship(1, -1)};
  EXPECT_EQ(TableRelationship(table, -1), (Relationship{0, 0}));
  EXPECT_EQ(TableRelationship(table, 2), (Relationship{0, 0}));
  EXPECT_EQ(TableRelationship(table, -32768), (Relationship{0, 0}));
}

}  // namespace
}  // namespace torv
