// The GEDCOM reader: the date forms of the two public trees, names, links from either side, the
// RIDs and the refusal of malformed files.
#include <gtest/gtest.h>

#include <string>

#include "tests/gedcom/tree_files.h"
#include "tools/gedcom_import/database_builder.h"
#include "tools/gedcom_import/family_tree.h"
#include "tools/gedcom_import/gedcom_date.h"
#include "tools/gedcom_import/gedcom_import.h"
#include "tools/gedcom_import/gedcom_text.h"
#include "tools/gedcom_import/listed_note.h"

namespace torv::gedcom {
namespace {

using testing::ReadTree;

TEST(GedcomDate, FormsOfBothTrees) {
  struct {
    const char* text;
    GedcomDate date;
  } cases[] = {
      {"24 MAY 1819", {1819, 524, false, false}},
      {" 2 NOV 1767", {1767, 1102, false, false}},  // day padded to two places
      {"       1850", {1850, 0, false, false}},
      {"    AUG  999", {999, 800, false, false}},
      {"ABT    1850", {1850, 0, true, false}},
      {"ABT. 1886", {1886, 0, true, false}},
      {"ABT 12 AUG 1650", {1650, 812, true, false}},
      {"EST 24 MAY 1961", {1961, 524, true, false}},
      {"CAL 1 JAN 1985", {1985, 101, true, false}},
      {"BET. 1794 - 1796", {1794, 0, true, false}},
      {"BET 1 JAN 1900 AND 1910", {1900, 101, true, false}},
      {"BEF. 1908", {1908, 0, false, true}},
      {"BEF. 23 JUL 1930", {1930, 723, false, true}},
      {"BEF    OCT 1500", {1500, 1000, false, true}},
      {"AFT. 1823", {1823, 0, false, true}},
      {"AFT  9 OCT 1100", {1100, 1009, false, true}},
      {"12 MAR 1637/1638", {1638, 312, false, false}},  // dual year: the modern-style year
      {"       1815/1816", {1816, 0, false, false}},
      {"1637/38", {1638, 0, false, false}},
      {"       1056/1060", {1056, 0, true, false}},  // a range: its first year, uncertain
      {"ABT    1103/1105", {1103, 0, true, false}},
      {"10 JAN", {0, 110, false, false}},
      {"26 JUN 34 B.C.", {0, 626, false, false}},
      {"34 B.C.", {0, 0, false, false}},
      {"deceased", {0, 0, false, false}},
      {"(about the war)", {0, 0, false, false}},
      {"ABT", {0, 0, false, false}},
      {"@#DJULIAN@ 1 MAR 1700", {1700, 301, false, false}},
      {"12 FOO 1900", {0, 0, false, false}},
      {"99999", {0, 0, false, false}},
      {"", {0, 0, false, false}},
  };
  for (const auto& c : cases) {
    GedcomDate date = ParseGedcomDate(c.text);
    EXPECT_EQ(date.year, c.date.year) << c.text;
    EXPECT_EQ(date.month_day, c.date.month_day) << c.text;
    EXPECT_EQ(date.approximate, c.date.approximate) << c.text;
    EXPECT_EQ(date.bounded, c.date.bounded) << c.text;
  }
}

TEST(GedcomName, GivenNamesAndSurname) {
  struct {
    const char* name;
    const char* given;
    const char* surname;
  } cases[] = {
      {"Victoria  /Hanover/", "Victoria", "Hanover"},
      {"Albert Augustus Charles//", "Albert Augustus Charles", ""},
      {"Edward_VII  /Wettin/", "Edward VII", "Wettin"},
      {"William Arthur Philip/Windsor/", "William Arthur Philip", "Windsor"},
      {"Gustaf /Smith/, Sr.", "Gustaf Sr.", "Smith"},
      {"Alexandra of_Denmark \"Alix\"//", "Alexandra of Denmark \"Alix\"", ""},
      {"John Alexander //", "John Alexander", ""},
      {"Anna  Maria /Lee/", "Anna Maria", "Lee"},  // one blank, or the name would end early
      {"Plain Name", "Plain Name", ""},
      {"/Only/", "", "Only"},
      {"Open /Ended", "Open", "Ended"},
  };
  for (const auto& c : cases) {
    std::string given, surname;
    SplitGedcomName(c.name, &given, &surname);
    EXPECT_EQ(given, c.given) << c.name;
    EXPECT_EQ(surname, c.surname) << c.name;
  }
}

// A word with characters the PC set lacks is written in Latin letters, keeping the letters the
// PC set has with their case; "?" only where there is no Latin form.
TEST(GedcomText, NamesBecomeThePcSetInLatinLetters) {
  struct {
    const char* text;
    const char* pc_text;
    int unknown;
    int not_in_set;
    bool changed;
  } cases[] = {
      {"J\xC3\xBCrgen", "J\x81rgen", 0, 0, false},
      {"Ju\xCC\x88rgen", "J\x81rgen", 0, 0, false},  // decomposed ü
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "L\xA2"
       "dz",
       0, 0, true},                                              // Łódź: ó is in the PC set
      {"Erd\xC5\x91s", "Erdos", 0, 0, true},                     // ő
      {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "Ivan", 0, 0, true},  // Иван
      {"\xCE\xA0\xCE\xB1\xCF\x80\xCE\xB1\xCE\xB4\xCF\x8C\xCF\x80\xCE\xBF\xCF\x85\xCE\xBB\xCE\xBF"
       "\xCF\x82",
       "Papad\xA2poulos", 0, 0, true},  // Παπαδόπουλος, though the PC set has α, π and δ
      {"\xCE\xB1\xCF\x80", "\xE0\xE3", 0, 0, false},  // απ: all in the PC set
      {"\xE4\xBD\xA0 Wei", "Ni Wei", 0, 0, true},     // 你
      {"\xE2\x82\xAC 5", "? 5", 1, 0, false},         // € has no Latin form
      // The female sign is the PC byte 12, a form feed on the printer; a tab is a blank.
      {"\xE2\x99\x80\tx\x7F", "? x?", 2, 0, false},
      {"a\xEF\xBF\xBD"
       "b",
       "a?b", 0, 1, false},  // a byte that was no character of the file's set
      // A likeness of capitals keeps the case of the word it stands in: Þór, ÞÓR, Œuvre.
      {"\xC3\x9E\xC3\xB3r", "Th\xA2r", 0, 0, true},
      {"\xC3\x9E\xC3\x93R", "THOR", 0, 0, true},
      {"\xC5\x92uvre", "Oeuvre", 0, 0, true},
  };
  PcTransliterator transliterator;
  for (const auto& c : cases) {
    PcText pc = ToPcCharacters(c.text, transliterator);
    EXPECT_EQ(pc.text, c.pc_text) << c.text;
    EXPECT_EQ(pc.unknown, c.unknown) << c.text;
    EXPECT_EQ(pc.not_in_set, c.not_in_set) << c.text;
    EXPECT_EQ(pc.changed, c.changed) << c.text;
  }
}

// GIVN, SURN, SPFX, NSFX and NPFX win over the NAME's own text.
TEST(GedcomName, PartsOfTheNameWinOverItsSlashes) {
  struct {
    GedcomNameParts name;
    const char* given_names;
    const char* surname;
  } cases[] = {
      {{.value = "John /Smith/"}, "John", "Smith"},
      {{.value = "John /Smith/", .surname = "Smyth"}, "John", "Smyth"},
      {{.value = "Ludwig /van Beethoven/", .surname = "Beethoven", .surname_prefix = "van"},
       "Ludwig",
       "van Beethoven"},
      {{.value = "Jack /Kennedy/", .given = "John Fitzgerald"}, "John Fitzgerald", "Kennedy"},
      {{.value = "John /Smith/", .suffix = "Jr."}, "John Jr.", "Smith"},
      {{.value = "John /Smith/ Jr.", .suffix = "Jr."}, "John Jr.", "Smith"},
      {{.value = "", .given = "Anna", .surname = "Lee", .prefix = "Dr."}, "Dr. Anna", "Lee"},
      {{.value = "Dr. Anna /Lee/", .prefix = "Dr."}, "Dr. Anna", "Lee"},
  };
  for (const auto& c : cases) {
    std::string given_names, surname;
    ComposeGedcomName(c.name, &given_names, &surname);
    EXPECT_EQ(given_names, c.given_names) << c.name.value;
    EXPECT_EQ(surname, c.surname) << c.name.value;
  }
  std::string text =
      "0 HEAD\n1 CHAR UTF-8\n"
      "0 @I1@ INDI\n1 NAME Jack /Kennedy/\n2 GIVN John\n2 NSFX Jr.\n1 BIRT\n2 DATE 1917\n"
      "1 NAME Second /Name/\n2 SURN Other\n"
      "0 @I2@ INDI\n1 NAME\n2 GIVN Anna\n2 SURN Lee\n1 TITL Lady\n";
  FamilyTree tree;
  ASSERT_TRUE(ParseFamilyTree(text, &tree).ok());
  EXPECT_EQ(tree.individuals[0].given_names, "John Jr.");
  EXPECT_EQ(tree.individuals[0].surname, "Kennedy");
  EXPECT_EQ(tree.individuals[0].birth.year, 1917);
  EXPECT_EQ(tree.individuals[1].given_names, "Anna");  // the parts name her: no title
  EXPECT_EQ(tree.individuals[1].surname, "Lee");
  EXPECT_TRUE(tree.notes.empty());
}

TEST(FamilyTree, GrampsSampleLinksFromEitherSide) {
  FamilyTree tree;
  ASSERT_TRUE(ParseFamilyTree(ReadTree("gramps-sample.ged"), &tree).ok());
  ASSERT_EQ(tree.individuals.size(), 43u);
  ASSERT_EQ(tree.families.size(), 15u);
  EXPECT_TRUE(tree.notes.empty());

  // @IC3a2b1@ names @F02@ as its parents' family, which has no CHIL line for him.
  int edwin = tree.Find("@IC3a2b1@");
  ASSERT_EQ(edwin, 0);
  EXPECT_EQ(tree.Father(edwin), tree.Find("I18"));
  EXPECT_EQ(tree.Mother(edwin), tree.Find("I02"));
  const Family& f02 = tree.families[1];
  EXPECT_EQ(f02.children, (std::vector<int>{tree.Find("I29"), edwin}));

  // Hans Peter married twice: @F11@ first, as his record lists it.
  const Individual& hans = tree.individuals[tree.Find("I15")];
  ASSERT_EQ(hans.spouse_families.size(), 2u);
  EXPECT_EQ(tree.families[hans.spouse_families[0]].xref, "@F11@");
  EXPECT_EQ(tree.families[hans.spouse_families[1]].xref, "@F15@");

  // Only the level 1 lines count: the FAMC under BIRT and the HUSB under MARR are not links.
  EXPECT_EQ(tree.individuals[edwin].child_families.size(), 1u);
  const Family& f14 = tree.families[13];
  EXPECT_EQ(f14.husband, tree.Find("I32"));
  EXPECT_EQ(f14.wife, tree.Find("I36"));

  const Individual& gustaf = tree.individuals[tree.Find("I07")];
  EXPECT_EQ(gustaf.given_names, "Gustaf Sr.");
  EXPECT_EQ(gustaf.death, (GedcomDate{1930, 723, false, true}));
  const Individual& martin = tree.individuals[tree.Find("I03")];
  EXPECT_EQ(martin.birth, (GedcomDate{1794, 0, true, false}));
  EXPECT_EQ(martin.death, GedcomDate{}) << "the phrase \"deceased\" holds no date";
  EXPECT_EQ(tree.individuals[tree.Find("I43")].birth, (GedcomDate{0, 626, false, false}));
}

TEST(FamilyTree, RIDsComeFromTheXrefNumbersAndFillTheGaps) {
  FamilyTree tree;
  ASSERT_TRUE(ParseFamilyTree(ReadTree("gramps-sample.ged"), &tree).ok());
  std::vector<int16_t> rids = AssignRIDs(tree);
  EXPECT_EQ(rids[tree.Find("@IC3a2b1@")], 1) << "the one number no xref has";
  EXPECT_EQ(rids[tree.Find("@I02@")], 2);
  EXPECT_EQ(rids[tree.Find("@I43@")], 43);

  // Numbers outside 1 to the count and repeated numbers are replaced in file order.
  std::string text =
      "0 @P7@ INDI\n1 NAME A /B/\n0 @P7x@ INDI\n0 @Q2@ INDI\n0 @X2@ INDI\n0 @Y900@ INDI\n";
  ASSERT_TRUE(ParseFamilyTree(text, &tree).ok());
  EXPECT_EQ(AssignRIDs(tree), (std::vector<int16_t>{1, 3, 2, 4, 5}));
}

TEST(FamilyTree, MalformedFilesAreRefusedWithTheLine) {
  struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"0 HEAD\n1 CHAR ASCII\nthis is prose\n", "line 3: not a GEDCOM line"},
      {"0 HEAD\n2 VERS 5.5\n", "line 2: level 2 follows level 0"},
      {"1 NAME X\n", "line 1: the first record does not start at level 0"},
      {"0 @I1@ INDI\n1\n", "line 2: not a GEDCOM line"},
      {"0 HEAD\n0 TRLR\n", "no INDI records"},
      {"", "no INDI records"},
  };
  for (const auto& c : cases) {
    FamilyTree tree;
    Status status = ParseFamilyTree(c.text, &tree);
    EXPECT_FALSE(status.ok()) << c.text;
    EXPECT_EQ(status.message(), c.message);
  }
}

TEST(FamilyTree, PointersToMissingRecordsAreLeftOutAndTold) {
  std::string text =
      "0 @I1@ INDI\r\n1 SEX F\r\n1 FAMS @F9@\r\n1 FAMC @F1@\r\n"
      "0 @F1@ FAM\r\n1 HUSB @I5@\r\n1 CHIL @I1@\r\n";
  FamilyTree tree;
  ASSERT_TRUE(ParseFamilyTree(text, &tree).ok());
  EXPECT_EQ(tree.families[0].husband, kNobody);
  EXPECT_EQ(tree.families[0].children, std::vector<int>{0});
  EXPECT_TRUE(tree.individuals[0].spouse_families.empty());
  EXPECT_EQ(tree.notes,
            (std::vector<std::string>{
                "2 pointers to records that do not exist are left out: @F1@ to @I5@ and @I1@ to "
                "@F9@",
                "1 person without a name is indexed under the title, or under \"?\" without one: "
                "@I1@ ?"}));
}

TEST(ListedNote, NamesTheFirstFivePersonsAndCountsTheRest) {
  struct {
    std::vector<std::string> items;
    const char* note;
  } cases[] = {
      {{"a"}, "2 x: a"},
      {{"a", "b"}, "2 x: a and b"},
      {{"a", "b", "c", "d", "e"}, "2 x: a, b, c, d and e"},
      {{"a", "b", "c", "d", "e", "f", "g"}, "2 x: a, b, c, d, e and 2 more"},
  };
  for (const auto& c : cases) EXPECT_EQ(ListedNote("2 x", c.items), c.note);
}

// What the import changes in names is told person by person: the nameless, the characters
// without a likeness and the names cut to the NAME record.
TEST(ImportNotes, NamesThePersonsWhoseNamesChanged) {
  std::string text =
      "0 HEAD\n1 CHAR UTF-8\n"
      "0 @I1@ INDI\n1 NAME Anna /Lee/\n1 FAMS @F1@\n"
      "0 @I2@ INDI\n1 NAME //\n1 TITL Earl Howe I\n"
      "0 @I3@ INDI\n1 NAME\n1 NAME Second /Try/\n"  // the first NAME that holds a name
      "0 @I4@ INDI\n1 SEX M\n"
      "0 @I5@ INDI\n1 NAME \xE4\xBD\xA0 /W\xC5\x82\xE2\x98\x83/\n"  // 你 /Wł☃/
      "0 @I6@ INDI\n1 NAME Maximilian Alexander Friedrich Wilhelm /Lee/\n"
      "0 @F1@ FAM\n1 WIFE @I1@\n";
  ImportResult result;
  ASSERT_TRUE(ImportGedcom(text, {.subject = "I1"}, &result).ok());
  std::vector<std::pair<std::string, std::string>> names;
  for (const auto& person : result.database.persons) {
    names.emplace_back(person.given_names, person.surname);
  }
  EXPECT_EQ(names[1], (std::pair<std::string, std::string>{"Earl Howe I", ""}));
  EXPECT_EQ(names[2], (std::pair<std::string, std::string>{"Second", "Try"}));
  EXPECT_EQ(names[3], (std::pair<std::string, std::string>{"", "?"}));
  EXPECT_EQ(names[4], (std::pair<std::string, std::string>{"Ni", "Wl?"}));
  EXPECT_EQ(
      result.notes,
      (std::vector<std::string>{
          "2 persons without a name are indexed under the title, or under \"?\" without one: "
          "@I2@ Earl Howe I and @I4@ ?",
          "1 character of a name has no Latin form and became \"?\": @I5@ Ni /Wl?/",
          "1 name holds characters that the PC character set lacks and is stored in Latin "
          "letters (as written \u2192 as stored): "
          "@I5@ \xE4\xBD\xA0 /W\xC5\x82\xE2\x98\x83/ \u2192 Ni /Wl?/",
          "1 name is cut to the NAME record's 30 characters of given names and 20 of surname "
          "(the cut text in brackets): @I6@ Maximilian Alexander Friedrich[ Wilhelm] /Lee/"}));
}

}  // namespace
}  // namespace torv::gedcom
