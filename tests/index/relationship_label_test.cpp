/*
 * Checks the wording of relationship labels, from the prefix Grand builds up to the full label of
 * twelve characters. Tables of generation pairs cover direct relatives, collateral ones and
 * cousins, for both sexes and both cousin numberings. The labels that RelationshipLabels hands out
 * are then compared with those computed directly, so RelationshipLabel is the measure for it.
 */
#include "index/relationship_label.h"

#include <gtest/gtest.h>

#include <string>

namespace torv {
namespace {

// The label without its padding, which every case checks separately.
std::string Trimmed(const std::string& label) {
  // A label of blanks alone, as for the pair 0, 0, has no last character to find and gives an
  // empty string.
  size_t end = label.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : label.substr(0, end + 1);
}

struct LabelCase {
  // The number a is minus the steps up to the shared ancestor and b is the generation relative to
  // the subject, so b - a counts the steps down again: -2, -1 is two up and one down, an uncle or
  // aunt.
  int a, b;
  const char* male;
  const char* female;
};

class LabelTable : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelTable, GivesTheWordOfEachSexPaddedToTwelve) {
  const LabelCase& c = GetParam();
  // These words must not change with the cousin numbering, so each pair is tried under both.
  for (bool civil : {false, true}) {
    std::string male = RelationshipLabel(c.a, c.b, 'M', civil);
    std::string female = RelationshipLabel(c.a, c.b, 'F', civil);
    EXPECT_EQ(male.size(), 12u);
    EXPECT_EQ(female.size(), 12u);
    EXPECT_EQ(Trimmed(male), c.male) << c.a << ", " << c.b;
    EXPECT_EQ(Trimmed(female), c.female) << c.a << ", " << c.b;
  }
}

// A label too long for twelve characters loses its end, as "g101gDaughte" shows. Where b lies
// below a there can be no steps down, and the pair is worded as if there were one: -3, -7 reads
// like -3, -2.
INSTANTIATE_TEST_SUITE_P(
    DirectAndCollateral, LabelTable,
    ::testing::Values(
        LabelCase{0, 0, "", ""}, LabelCase{0, 1, "Son", "Daughter"},
        LabelCase{0, 2, "gSon", "gDaughter"}, LabelCase{0, 3, "ggSon", "ggDaughter"},
        LabelCase{0, 4, "g2gSon", "g2gDaughter"}, LabelCase{0, 12, "g10gSon", "g10gDaughter"},
        LabelCase{0, -1, "Son", "Daughter"}, LabelCase{0, 103, "g101gSon", "g101gDaughte"},
        LabelCase{0, 1005, "g100gSon", "g100gDaughte"}, LabelCase{-1, -1, "Father", "Mother"},
        LabelCase{-2, -2, "gFather", "gMother"}, LabelCase{-3, -3, "ggFather", "ggMother"},
        LabelCase{-4, -4, "g2gFather", "g2gMother"}, LabelCase{-7, -7, "g5gFather", "g5gMother"},
        LabelCase{-1, 0, "Brother", "Sister"}, LabelCase{-1, -3, "Brother", "Sister"},
        LabelCase{-1, -5, "Brother", "Sister"}, LabelCase{-1, 1, "Nephew", "Niece"},
        LabelCase{-1, 2, "gNephew", "gNiece"}, LabelCase{-1, 3, "ggNephew", "ggNiece"},
        LabelCase{-1, 4, "g2gNephew", "g2gNiece"}, LabelCase{-2, -1, "Uncle", "Aunt"},
        LabelCase{-3, -2, "gUncle", "gAunt"}, LabelCase{-4, -3, "ggUncle", "ggAunt"},
        LabelCase{-5, -4, "g2gUncle", "g2gAunt"}, LabelCase{-3, -7, "gUncle", "gAunt"},
        LabelCase{-2, -6, "Uncle", "Aunt"}));

TEST(RelationshipLabel, OnlyCapitalMSelectsTheMaleWord) {
  for (char sex : {'F', ' ', 'm', 'X', '\0'}) {
    // The sex is printed as a number so that a failure for the zero character can be read.
    EXPECT_EQ(Trimmed(RelationshipLabel(-1, -1, sex, false)), "Mother") << int{sex};
  }
  // Four characters of prefix and eight of word fill the label exactly, with no padding and no
  // cut.
  EXPECT_EQ(RelationshipLabel(0, 12, 'F', false), "g10gDaughter");
}

struct CousinCase {
  int a, b;
  const char* common;
  const char* civil;
};

class CousinTable : public ::testing::TestWithParam<CousinCase> {};

TEST_P(CousinTable, NamesDegreeAndRemovalOrTheCivilNumber) {
  const CousinCase& c = GetParam();
  for (char sex : {'M', 'F'}) {
    EXPECT_EQ(Trimmed(RelationshipLabel(c.a, c.b, sex, false)), c.common) << c.a << ", " << c.b;
    EXPECT_EQ(Trimmed(RelationshipLabel(c.a, c.b, sex, true)), c.civil) << c.a << ", " << c.b;
  }
}

// For -5, 3 the steps are 5 up and 8 down. The common rule takes the smaller less one as the
// degree and the difference as the removal, "4C3R"; the civil number is the sum less three,
// "10Cousin".
INSTANTIATE_TEST_SUITE_P(
    BothRules, CousinTable,
    ::testing::Values(CousinCase{-2, 0, "Cousin", "1Cousin"}, CousinCase{-2, 1, "1C1R", "2Cousin"},
                      CousinCase{-3, -1, "1C1R", "2Cousin"}, CousinCase{-2, 2, "1C2R", "3Cousin"},
                      CousinCase{-4, -2, "1C2R", "3Cousin"},
                      CousinCase{-3, 0, "2Cousin", "3Cousin"}, CousinCase{-3, 1, "2C1R", "4Cousin"},
                      CousinCase{-4, -1, "2C1R", "4Cousin"},
                      CousinCase{-4, 0, "3Cousin", "5Cousin"},
                      CousinCase{-5, 3, "4C3R", "10Cousin"}, CousinCase{-7, 7, "6C7R", "18Cousin"},
                      // The removal keeps at most four digits.
                      CousinCase{-2, 30000, "1C3000R", "30001Cousin"}));

// From 4 on, the number between the letters is the argument less two, cut to three digits: 1005
// gives 1003 and so "100".
TEST(Grand, CountsGreatStepsBetweenTwoLetters) {
  EXPECT_EQ(Grand(-3), "");
  EXPECT_EQ(Grand(1), "");
  EXPECT_EQ(Grand(2), "g");
  EXPECT_EQ(Grand(3), "gg");
  EXPECT_EQ(Grand(4), "g2g");
  EXPECT_EQ(Grand(12), "g10g");
  EXPECT_EQ(Grand(1005), "g100g");
}

// Pairs that share a place in the table, both sexes and both numberings, each asked for twice:
// a label kept for one pair is never given for another.
TEST(RelationshipLabels, GiveTheLabelOfEveryPairAskedForAgain) {
  RelationshipLabels labels;
  // The same object has to serve both rounds, because the second round asks for pairs after all
  // the others have passed through it.
  for (int round = 0; round < 2; ++round) {
    for (int a = -40; a <= 2; ++a) {
      for (int b = a - 3; b <= a + 20; b += 1) {
        for (char sex : {'M', 'F', ' '}) {
          for (bool civil : {false, true}) {
            EXPECT_EQ(labels.Of({a, b}, sex, civil), RelationshipLabel(a, b, sex, civil))
                << a << ", " << b << " " << sex << civil;
          }
        }
      }
    }
  }
}

// The distance between the two generations reaches 65535 here, more than 16 bits can hold with a
// sign, so only the length is checked.
TEST(RelationshipLabel, ExtremeGenerationsStayTwelveCharacters) {
  for (int a : {-32768, -128, 0, 127, 32767}) {
    for (int b : {-32768, -1, 0, 1, 32767}) {
      EXPECT_EQ(RelationshipLabel(a, b, 'M', false).size(), 12u) << a << ", " << b;
      EXPECT_EQ(RelationshipLabel(a, b, 'F', true).size(), 12u) << a << ", " << b;
    }
  }
}

}  // namespace
}  // namespace torv
