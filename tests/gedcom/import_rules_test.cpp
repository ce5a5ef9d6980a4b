// What the import makes of a tree beyond reading it: the INDEX in collation order, the refusal of
// a file past what a database holds, links made once however often they are written, and texts
// from the file shown with visible escapes in the notes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/gedcom_import/family_tree.h"
#include "tools/gedcom_import/gedcom_import.h"
#include "tools/gedcom_import/name_collator.h"

namespace torv::gedcom {
namespace {

// "Surname, Given" of each INDEX entry, in INDEX order, as the NAME records hold them (PC bytes).
std::vector<std::string> IndexedNames(const ImportResult& result) {
  const dbwriter::Database& db = result.database;
  std::vector<std::string> names;
  for (int16_t p : db.index.persons) {
    const dbwriter::Person& person = db.persons[p - 1];
    names.push_back(person.surname + ", " + person.given_names);
  }
  return names;
}

// Persons of the names given, in this order; Eva marries Bo Ångström and is indexed under his name.
constexpr const char* kAccentedTree =
    "0 HEAD\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Zed /smith/\n"
    "0 @I2@ INDI\n1 NAME Bo /\xC3\x85ngstr\xC3\xB6m/\n1 SEX M\n1 FAMS @F1@\n"
    "0 @I3@ INDI\n1 NAME Ann /Munoz/\n"
    "0 @I4@ INDI\n1 NAME Ann /M\xC3\xBCller/\n"
    "0 @I5@ INDI\n1 NAME Ann /Zoller/\n"
    "0 @I6@ INDI\n1 NAME Ann /\xC3\x89"
    "crivain/\n"
    "0 @I7@ INDI\n1 NAME Ann /Eriksson/\n"
    "0 @I8@ INDI\n1 NAME Adam /Smith/\n"
    "0 @I9@ INDI\n1 NAME Ann /Adams/\n"
    "0 @I10@ INDI\n1 NAME Eva /Zoller/\n1 SEX F\n1 FAMS @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I10@\n";

TEST(IndexOrder, AccentedNamesStandAmongTheirLettersNotAfterZ) {
  const std::string a = "\x8F", e = "\x90", u = "\x81", o = "\x94";  // Å É ü ö in the PC set
  struct {
    const char* locale;
    std::vector<std::string> names;
  } cases[] = {
      {"",
       {"Adams, Ann", a + "ngstr" + o + "m, Bo", "Zoller, Eva", e + "crivain, Ann", "Eriksson, Ann",
        "M" + u + "ller, Ann", "Munoz, Ann", "Smith, Adam", "smith, Zed", "Zoller, Ann"}},
      // Swedish puts Å after Z, and ü with y.
      {"sv",
       {"Adams, Ann", e + "crivain, Ann", "Eriksson, Ann", "Munoz, Ann", "M" + u + "ller, Ann",
        "Smith, Adam", "smith, Zed", "Zoller, Ann", a + "ngstr" + o + "m, Bo", "Zoller, Eva"}},
  };
  for (const auto& c : cases) {
    ImportResult result;
    ASSERT_TRUE(
        ImportGedcom(kAccentedTree, {.subject = "I1", .collation_locale = c.locale}, &result).ok());
    EXPECT_EQ(IndexedNames(result), c.names) << "locale " << c.locale;
  }
}

TEST(IndexOrder, CollationLocaleFollowsTheEnvironment) {
  struct {
    const char *lc_all, *lc_collate, *lang;
    const char* locale;
  } cases[] = {
      {nullptr, nullptr, nullptr, ""},
      {nullptr, "de_DE.UTF-8", "en_US.UTF-8", "de_DE"},
      {"", "sv_SE.UTF-8@euro", nullptr, "sv_SE"},
      {"C", "sv_SE.UTF-8", nullptr, ""},
      {nullptr, nullptr, "POSIX", ""},
      {"C.UTF-8", nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CollationLocale(c.lc_all, c.lc_collate, c.lang), c.locale)
        << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_collate ? c.lc_collate : "-");
  }
}

std::string Records(const char* format, int count) {
  std::string text;
  char line[64];
  for (int i = 1; i <= count; ++i) {
    std::snprintf(line, sizeof line, format, i);
    text += line;
  }
  return text;
}

// A file of persons or families past the 16-bit numbers is refused at the first record too many,
// not after reading the rest of it.
TEST(BoundedImport, TheRecordPastWhatADatabaseHoldsIsRefusedAtItsLine) {
  std::string persons = Records("0 @I%d@ INDI\n", kMostPersons);
  struct {
    std::string text;
    const char* message;
  } cases[] = {
      {persons + "0 @I0@ INDI\n" + Records("0 @I%d@ INDI\n", 100000),
       "line 32768: more than 32767 persons; a database holds at most 32767"},
      {persons + Records("0 @F%d@ FAM\n", kMostFamilies + 1),
       "line 65535: more than 32767 families; a database holds at most 32767"},
  };
  for (const auto& c : cases) {
    FamilyTree tree;
    Status status = ParseFamilyTree(c.text, &tree);
    EXPECT_EQ(status.message(), c.message);
  }
  FamilyTree tree;
  EXPECT_TRUE(ParseFamilyTree(persons + Records("0 @F%d@ FAM\n", kMostFamilies), &tree).ok());
}

// Links written many times, from both sides, count once each, in the order first written.
TEST(BoundedImport, LinksWrittenManyTimesAreMadeOnce) {
  std::string text = "0 @I1@ INDI\n1 SEX M\n1 FAMS @F1@\n1 FAMS @F1@\n";
  for (int child = 2; child <= 4; ++child) {
    text += "0 @I" + std::to_string(child) + "@ INDI\n1 FAMC @F1@\n1 FAMC @F1@\n";
  }
  text += "0 @F1@ FAM\n1 HUSB @I1@\n";
  for (int i = 0; i < 1000; ++i) text += "1 CHIL @I4@\n1 CHIL @I2@\n";
  FamilyTree tree;
  ASSERT_TRUE(ParseFamilyTree(text, &tree).ok());
  EXPECT_EQ(tree.families[0].children, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(tree.individuals[0].spouse_families, std::vector<int>{0});
  for (int child = 1; child <= 3; ++child) {
    EXPECT_EQ(tree.individuals[child].child_families, std::vector<int>{0});
  }
}

// A fault on thousands of lines makes one note: the first five listed, the rest counted.
TEST(ImportNotes, FaultsOnThousandsOfLinesMakeOneNoteEach) {
  struct {
    std::string text;
    const char* note;
  } cases[] = {
      {"0 @I1@ INDI\n1 NAME A /B/\n" + Records("1 FAMS @F%d@\n", 5000),
       "5000 pointers to records that do not exist are left out: @I1@ to @F1@, @I1@ to @F2@, "
       "@I1@ to @F3@, @I1@ to @F4@, @I1@ to @F5@ and 4995 more"},
      {"0 @I1@ INDI\n1 NAME A /B/\n" + Records("0 @I1@ INDI\n1 NAME N%d /B/\n", 3000),
       "3000 records whose identifiers earlier records have are not linked to anything: @I1@, "
       "@I1@, @I1@, @I1@, @I1@ and 2995 more"},
  };
  for (const auto& c : cases) {
    FamilyTree tree;
    ASSERT_TRUE(ParseFamilyTree(c.text, &tree).ok());
    EXPECT_EQ(tree.notes, std::vector<std::string>{c.note});
  }
}

TEST(ImportNotes, ControlBytesFromTheFileShowAsEscapes) {
  std::string text =
      "0 @I\x1b[2J@ INDI\n1 FAMS @F\x07@\n"
      "0 @F\x1b@ FAM\n1 HUSB @I\x1b[2J@\n1 HUSB x\n1 WIFE @I\x1b[2J@\n"
      "0 @I2@ INDI\n1 SEX F\n1 FAMS @F\x1b@\n"
      "0 @I3@ INDI\n1 SEX M\n1 FAMS @F\x1b@\n";
  ImportResult result;
  ASSERT_TRUE(ImportGedcom(text, {.subject = "I2"}, &result).ok());
  for (const std::string& note : result.notes) {
    EXPECT_EQ(note.find_first_of("\x1b\x07"), std::string::npos) << note;
  }
  EXPECT_EQ(result.notes[0],
            "1 pointer to a record that does not exist is left out: @I\\x1b[2J@ to @F\\x07@");
  EXPECT_EQ(result.notes[1],
            "2 third spouses of families are left out: @I2@ in @F\\x1b@ and @I3@ in @F\\x1b@");
  EXPECT_EQ(ImportGedcom(text, {.subject = "@I\x7f@"}, &result).message(), "no person @I\\x7f@");
}

}  // namespace
}  // namespace torv::gedcom
