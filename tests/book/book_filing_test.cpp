// The book's filing read back from the PDFs that `torvridx print --style book` makes: the see
// lines that lead from every other surname a wife bore to her entry (one, two and three
// marriages, her own surname not known, the flag that keeps her own, homonyms), the life dates
// in words, and a tree sorted under Swedish rules and set under the root order with each letter
// heading and bookmark once. Skipped where the PDF tools are not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "book/book_geometry.h"
#include "tests/book/book_reading.h"
#include "tests/cups/installed_programs.h"
#include "tests/program/headless_harness.h"
#include "tests/support/wide_options.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/stand_ins/default_state.h"

namespace torv::testing {
namespace {

struct Book {
  std::vector<BookBlockText> blocks;
  std::string text;  // the whole document's text, its lines joined by blanks
  std::vector<OutlineEntry> outline;
};

class BookFilingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"pdftotext", "qpdf"}) {
      if (FindInstalledProgram(tool).empty()) {
        GTEST_SKIP() << tool << " is not installed: scripts/install-deps.sh installs it";
      }
    }
  }

  // The book of the database in `box`, with every column shown and full dates.
  Book MakeBook(Sandbox& box, const std::vector<std::string>& options = {}) {
    SuiteState state = DefaultSuiteState();
    state.ProgramOptions[4] = WideOptions(/*name_width=*/65, /*page_width=*/200);
    box.SetState(state);
    std::vector<std::string> args = {"print",   "--labels", "reference", "--style", "book",
                                     "--paper", "a4",       "--to",      "BOOK.PDF"};
    args.insert(args.end(), options.begin(), options.end());
    RunResult run = box.RunProgram("torvridx", args);
    EXPECT_EQ(run.exit_status, 0) << run.err;
    std::string pdf = box.Path("BOOK.PDF");
    std::vector<BookPage> pages = PagesOfBboxLayout(
        box.RunProgram(FindInstalledProgram("pdftotext"), {"-bbox-layout", pdf, "-"}).out);
    Json qpdf =
        ParseJson(box.RunProgram(FindInstalledProgram("qpdf"),
                                 {"--json=2", "--json-key=outlines", "--json-key=pagelabels", pdf})
                      .out);
    BookGeometry geometry;
    EXPECT_TRUE(BookGeometryFor(595.276, 841.89, 2, &geometry).ok());
    Book book;
    book.blocks =
        BookBlockTexts(pages, PageLabelsOf(qpdf, static_cast<int>(pages.size())), geometry);
    book.text = box.RunProgram(FindInstalledProgram("pdftotext"), {pdf, "-"}).out;
    std::replace(book.text.begin(), book.text.end(), '\n', ' ');
    book.outline = OutlineOf(qpdf);
    return book;
  }
};

struct Someone {
  const char* surname;
  const char* given;
  char sex = 'M';
  uint8_t flags = 0;
};

// The person, next in the INDEX, with one reference on page 3.
void AddWithReference(dbwriter::Database& db, const dbwriter::Person& person) {
  int16_t number = db.AddPerson(person);
  db.index.persons.push_back(number);
  db.reference.references.push_back({.person = number,
                                     .offset2 = 0,
                                     .offset4 = 0,
                                     .first_number = 3,
                                     .second_number = number,
                                     .AncestorNumber = 0,
                                     .chain = std::nullopt});
}

// Persons with one reference each, in an INDEX sorted by name with married surnames on; the
// marriages (husband, wife) in the order they are made.
dbwriter::Database Family(const std::vector<Someone>& persons,
                          const std::vector<std::pair<int16_t, int16_t>>& marriages) {
  dbwriter::Database db;
  for (const Someone& someone : persons) {
    dbwriter::Person person;
    person.surname = someone.surname;
    person.given_names = someone.given;
    person.sex = someone.sex;
    person.flags = someone.flags;
    person.birth_year = 1850;
    AddWithReference(db, person);
  }
  for (auto [husband, wife] : marriages) db.AddMarriage(husband, wife);
  db.index.MarriedNameFlag = true;
  db.index.raw_key_codes = {1, 3};
  db.reference.last_page = 40;
  return db;
}

// The surname headings and the see lines, in the book's order. (The tools read the comma after
// a surname in capitals, which are set a size smaller, as a word of its own.)
std::vector<std::string> HeadingsAndSeeLines(const Book& book) {
  std::vector<std::string> lines;
  for (const BookBlockText& block : book.blocks) {
    bool letter = block.heading && block.text.size() <= 2;
    if ((block.heading && !letter) || block.text.find(" see ") != std::string::npos) {
      std::string text = block.text;
      for (size_t at; (at = text.find(" ,")) != std::string::npos;) text.erase(at, 1);
      lines.push_back(text);
    }
  }
  return lines;
}

TEST_F(BookFilingTest, EverySurnameAWifeBoreLeadsToHerEntry) {
  struct Case {
    const char* what;
    std::vector<Someone> persons;
    std::vector<std::pair<int16_t, int16_t>> marriages;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"one marriage",
       {{"Smith", "Tom"}, {"Doe", "Jane", 'F'}},
       {{1, 2}},
       {"DOE, Jane, see SMITH", "SMITH"}},
      {"two marriages",
       {{"Smith", "Tom"}, {"Doe", "Jane", 'F'}, {"Brown", "Bob"}},
       {{1, 2}, {3, 2}},
       {"BROWN", "Jane (Doe), see SMITH", "DOE, Jane, see SMITH", "SMITH"}},
      {"three marriages",
       {{"Smith", "Tom"}, {"Doe", "Jane", 'F'}, {"Brown", "Bob"}, {"Olafsson", "Olaf"}},
       {{1, 2}, {3, 2}, {4, 2}},
       {"BROWN", "Jane (Doe), see SMITH", "DOE, Jane, see SMITH", "OLAFSSON",
        "Jane (Doe), see SMITH", "SMITH"}},
      {"her own surname not known",
       {{"Smith", "Tom"}, {"", "Jane", 'F'}, {"Brown", "Bob"}},
       {{1, 2}, {3, 2}},
       {"BROWN", "Jane, see SMITH", "SMITH"}},
      {"the flag keeps her own surname",
       {{"Smith", "Tom"}, {"Doe", "Jane", 'F', 0x80}, {"Brown", "Bob"}},
       {{1, 2}, {3, 2}},
       {"BROWN", "DOE", "SMITH"}},
      {"homonyms give one see line",
       {{"Olafsson", "Olaf"}, {"Brown", "Mary", 'F'}, {"Olafsson", "Nils"}, {"Brown", "Mary", 'F'}},
       {{1, 2}, {3, 4}},
       {"BROWN, Mary, see OLAFSSON", "OLAFSSON"}},
      {"a further marriage that names no husband",
       {{"Smith", "Tom"}, {"Doe", "Jane", 'F'}},
       {{1, 2}, {0, 2}},
       {"DOE, Jane, see SMITH", "SMITH"}},
  };
  for (const Case& c : cases) {
    Sandbox box;
    ASSERT_TRUE(
        dbwriter::WriteToFolder(box.dir(), dbwriter::Encode(Family(c.persons, c.marriages))).ok());
    EXPECT_EQ(HeadingsAndSeeLines(MakeBook(box)), c.expected) << c.what;
  }
}

// A marriage record holds the two spouses' person numbers at offsets 4 and 22; the suite's other
// programs keep what they like in its other bytes, such as those at 6 and 24, which neither lead
// to another marriage nor past the end of the file.
TEST_F(BookFilingTest, OtherDataInAMarriageRecordChangesNoSeeLineAndRefusesNoDatabase) {
  // Jane married Smith, then Brown; Ann married Olafsson, in marriage 3.
  const dbwriter::Database db = Family({{"Smith", "Tom"},
                                        {"Doe", "Jane", 'F'},
                                        {"Brown", "Bob"},
                                        {"Olafsson", "Olaf"},
                                        {"Lee", "Ann", 'F'}},
                                       {{1, 2}, {3, 2}, {4, 5}});
  const std::vector<std::string> expected = {"BROWN",
                                             "Jane (Doe), see SMITH",
                                             "DOE, Jane, see SMITH",
                                             "LEE, Ann, see OLAFSSON",
                                             "OLAFSSON",
                                             "SMITH"};
  const int16_t held[] = {0x7FFF, 3, -1, 1850};  // in every marriage record, at 6 and at 24
  for (int16_t value : held) {
    SCOPED_TRACE(value);
    dbwriter::DatabaseBytes bytes = dbwriter::Encode(db);
    for (size_t m = 1; m <= db.marriages.size(); ++m) {
      dbwriter::PutI16(bytes.misc, 50 * m + 6, value);
      dbwriter::PutI16(bytes.misc, 50 * m + 24, value);
    }
    Sandbox box;
    ASSERT_TRUE(dbwriter::WriteToFolder(box.dir(), bytes).ok());
    EXPECT_EQ(HeadingsAndSeeLines(MakeBook(box)), expected);
  }
}

// A further marriage whose other spouse is no person is the NAME file's damage, as for the first;
// the text index, which reads only the marriage a NAME record names, does not meet it.
TEST_F(BookFilingTest, AFurtherHusbandPastThePersonsIsAnInvalidNameFile) {
  dbwriter::DatabaseBytes bytes =
      dbwriter::Encode(Family({{"Smith", "Tom"}, {"Doe", "Jane", 'F'}}, {{1, 2}, {1, 2}}));
  dbwriter::PutI16(bytes.misc, 50 * 2 + 4, 300);
  Sandbox box;
  ASSERT_TRUE(dbwriter::WriteToFolder(box.dir(), bytes).ok());
  box.SetState(DefaultSuiteState());
  RunResult book = box.RunProgram(
      "torvridx", {"print", "--labels", "reference", "--style", "book", "--to", "BOOK.PDF"});
  EXPECT_EQ(book.exit_status, 1);
  EXPECT_NE(book.err.find("Invalid NAME File..."), std::string::npos) << book.err;
  RunResult text =
      box.RunProgram("torvridx", {"print", "--labels", "reference", "--to", "INDEX.TXT"});
  EXPECT_EQ(text.exit_status, 0) << text.err;
}

TEST_F(BookFilingTest, ParticlesAfterTheNamePointFromTheParticleAndTheHeadnoteSaysSo) {
  Sandbox box;
  ASSERT_TRUE(
      dbwriter::WriteToFolder(
          box.dir(), dbwriter::Encode(Family({{"van Dijk", "Anna", 'F'}, {"Eccles", "Jo"}}, {})))
          .ok());
  Book book = MakeBook(box, {"--particles", "after", "--mac"});
  EXPECT_EQ(HeadingsAndSeeLines(book),
            (std::vector<std::string>{"DIJK", "ECCLES", "VAN DIJK, see DIJK"}));
  EXPECT_NE(book.text.find("Anna van, b. 1850"), std::string::npos) << book.text;
  // The headnote says how such names file; without the options it says nothing of them.
  std::string plain = MakeBook(box).text;
  for (const char* note : {"filed under the name that", "filed as if spelled Mac"}) {
    EXPECT_NE(book.text.find(note), std::string::npos) << note;
    EXPECT_EQ(plain.find(note), std::string::npos) << note;
  }
}

TEST_F(BookFilingTest, LifeDatesReadInWordsAndWhole) {
  struct Case {
    int16_t birth_year, birth_month_day, death_year, death_month_day;
    uint8_t marks;
    const char* expected;  // after the given names, before the sex
  };
  const Case cases[] = {
      {1860, 0, 1919, 0, 0, "1860\u20131919"},
      {1860, 0, 0, 0, 0, "b. 1860"},
      {0, 0, 1631, 0, 0, "d. 1631"},
      {1889, 831, 1945, 0, 0, "31 Aug 1889 \u2013 1945"},
      {1996, 626, 0, 0, 0, "b. 26 Jun 1996"},
      {1886, 700, 0, 0, 0x10, "b. c. Jul 1886"},
      {1850, 0, 1901, 0, 0x10 | 0x80, "c. 1850\u20131901!"},
      {1850, 0, 1901, 0, 0x20 | 0x40 | 0x80, "1850!\u20131901@"},
      {1850, 7, 0, 0, 0, "b. 1850"},
      {0, 0, 0, 0, 0x30, ""},
  };
  dbwriter::Database db;
  std::vector<std::string> given;
  for (const Case& c : cases) {
    given.push_back("Case" + std::string(1, static_cast<char>('a' + given.size())));
    dbwriter::Person person;
    person.surname = "Dates";
    person.given_names = given.back();
    person.birth_year = c.birth_year;
    person.birth_month_day = c.birth_month_day;
    person.death_year = c.death_year;
    person.death_month_day = c.death_month_day;
    person.date_marks = c.marks;
    AddWithReference(db, person);
  }
  db.index.raw_key_codes = {1, 3};
  db.reference.last_page = 40;
  Sandbox box;
  ASSERT_TRUE(dbwriter::WriteToFolder(box.dir(), dbwriter::Encode(db)).ok());
  Book book = MakeBook(box);
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::string dates = cases[i].expected;
    std::string line = given[i] + ", " + (dates.empty() ? "" : dates + ", ") + "M, ID ";
    bool found = false;
    for (const BookBlockText& block : book.blocks) found = found || block.text.starts_with(line);
    EXPECT_TRUE(found) << line << "\n" << book.text;
  }
  EXPECT_NE(book.text.find("A ! after a date marks it as a limit"), std::string::npos);
}

// Swedish files Å, Ä and Ö after Z; set under the root order they file with A and O. The
// INDEX's order would repeat the letters A and O; the book files by its own rules.
TEST_F(BookFilingTest, ATreeSortedUnderSwedishRulesHasEachLetterOnce) {
  const char* const kTree =
      "0 HEAD\n1 CHAR UTF-8\n"
      "0 @I1@ INDI\n1 NAME Anna /Abbott/\n1 SEX F\n1 FAMS @F1@\n"
      "0 @I2@ INDI\n1 NAME Bo /\xC3\x85"
      "berg/\n1 FAMC @F1@\n"
      "0 @I3@ INDI\n1 NAME Eva /\xC3\x96stlund/\n1 FAMC @F1@\n"
      "0 @I4@ INDI\n1 NAME Per /Oakes/\n1 FAMC @F1@\n"
      "0 @I5@ INDI\n1 NAME Lars /Zetterlund/\n1 FAMC @F1@\n"
      "0 @I6@ INDI\n1 NAME Karin /\xC3\x84ngstr\xC3\xB6m/\n1 FAMC @F1@\n"
      "0 @I7@ INDI\n1 NAME Nils /Berg/\n1 SEX M\n1 FAMS @F1@\n"
      "0 @F1@ FAM\n1 HUSB @I7@\n1 WIFE @I1@\n1 CHIL @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n"
      "1 CHIL @I5@\n1 CHIL @I6@\n";
  Sandbox box;
  box.WriteFile("TREE.GED", kTree);
  box.SetEnv("LC_ALL", "sv_SE.UTF-8");
  RunResult imported = box.RunProgram("torvgedcom", {"--report", "descendant", "--subject", "@I7@",
                                                     box.Path("TREE.GED"), box.dir()});
  ASSERT_EQ(imported.exit_status, 0) << imported.err;
  ASSERT_NE(imported.out.find("sv"), std::string::npos) << imported.out;
  box.SetEnv("LC_ALL", "C.UTF-8");
  Book book = MakeBook(box);
  std::vector<std::string> letters;
  for (const BookBlockText& block : book.blocks) {
    if (block.heading && block.text.size() <= 2) letters.push_back(block.text);
  }
  std::vector<std::string> bookmarks;
  for (const OutlineEntry& entry : book.outline) bookmarks.push_back(entry.title);
  EXPECT_EQ(letters, bookmarks);
  EXPECT_EQ(std::set<std::string>(letters.begin(), letters.end()).size(), letters.size())
      << book.text;
  EXPECT_EQ(letters, (std::vector<std::string>{"A", "B", "O", "Z"}));
}

}  // namespace
}  // namespace torv::testing
