// The book holds what the text index holds: for the sample, the two public GEDCOM trees and 200
// random databases, both are printed by the program with the same options and answers, and the
// book's text, read column by column and paragraph by paragraph, holds every entry of the text
// index exactly once, in the book's own filing order, under its surname, with its name, dates,
// sex, RID and label and every reference in order; every other paragraph is a "see" line.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "book/book_geometry.h"
#include "platform/cp437.h"
#include "tests/book/book_reading.h"
#include "tests/cups/installed_programs.h"
#include "tests/gedcom/tree_files.h"
#include "tests/program/headless_harness.h"
#include "tests/support/split_text.h"
#include "tests/support/wide_options.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/gedcom_import/gedcom_import.h"
#include "tools/stand_ins/default_state.h"

namespace torv::testing {
namespace {

constexpr int kPageWidth = 200;

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text + " ") {
    if (c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

// A word as both sides are compared: capitals (ASCII and Latin-1 letters), no comma or colon
// after it, no parentheses around it.
std::string Folded(std::string word) {
  while (!word.empty() && (word.back() == ',' || word.back() == ':')) word.pop_back();
  // "(van Dyke)" gives "van" and "Dyke"; "(sp)3-05" keeps its parentheses.
  bool opens = !word.empty() && word.front() == '(';
  bool closes = !word.empty() && word.back() == ')';
  size_t inner_close = word.find(')');
  if (opens && (inner_close == std::string::npos || inner_close == word.size() - 1)) {
    word.erase(0, 1);
  }
  if (closes && !word.empty() && word.find('(') == std::string::npos) word.pop_back();
  for (size_t i = 0; i < word.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(word[i]);
    if (c == 0xC3 && i + 1 < word.size()) {
      unsigned char next = static_cast<unsigned char>(word[i + 1]);
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) word[++i] = static_cast<char>(next - 0x20);
    } else if (c < 0x80) {
      word[i] = static_cast<char>(std::toupper(c));
    }
  }
  return word;
}

bool HasDigit(const std::string& word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct TextEntry {
  std::string line;                 // the first line, for messages
  std::string surname;              // folded; empty for a blank one
  // Folded words of the name, dates, sex, RID, label and first reference, in any order.
  std::vector<std::string> fields;
  std::vector<std::string> references;  // folded words of the further references, in order
};

// The entries of the text index: on every page the lines between the column heading and the
// page number; a line as wide as the page starts an entry, ending with its first reference; the
// shorter lines carry the further references.
std::vector<TextEntry> TextEntries(const std::string& cp437) {
  std::vector<TextEntry> entries;
  for (const std::string& page : SplitText(Cp437TextToUtf8(cp437), "\f")) {
    std::vector<std::string> lines = SplitText(page, "\r\n");
    auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("Name") != std::string::npos && line.find("REF") != std::string::npos;
    });
    if (heading == lines.end()) continue;
    for (auto it = heading + 1; it != lines.end(); ++it) {
      std::vector<std::string> words = Words(*it);
      if (words.size() == 2 && words[0] == "Page") break;
      if (words.empty()) continue;
      if (static_cast<int>(it->size()) < kPageWidth) {
        EXPECT_FALSE(entries.empty()) << *it;
        if (entries.empty()) continue;
        std::string rest = *it;
        size_t other = rest.find("Other REF:");
        if (other != std::string::npos) rest = rest.substr(other + 10);
        for (const std::string& word : Words(rest)) entries.back().references.push_back(Folded(word));
        continue;
      }
      TextEntry entry;
      entry.line = *it;
      // The name: after the RID when the RID column comes first, its surname up to the comma;
      // the first reference is the line's last word or words.
      // The book leaves out the day of a month not known (" 7 ??? 1850").
      static const std::regex kDayOfNoMonth("(^| )[0-9]{1,2} \\?\\?\\?");
      std::vector<std::string> fields = Words(std::regex_replace(*it, kDayOfNoMonth, "$1???"));
      size_t name = 0;
      while (name < fields.size() && HasDigit(fields[name])) ++name;
      size_t comma = name;
      while (comma < fields.size() && fields[comma].back() != ',') ++comma;
      bool has_surname = comma < fields.size() && !HasDigit(fields[comma]);
      for (size_t w = 0; w < fields.size(); ++w) {
        if (has_surname && w >= name && w <= comma) {
          entry.surname += (entry.surname.empty() ? "" : " ") + Folded(fields[w]);
        } else {
          entry.fields.push_back(Folded(fields[w]));
        }
      }
      entries.push_back(entry);
    }
  }
  return entries;
}

// A paragraph of the book beneath its surname heading: a person's entry or a "see" line.
struct BookParagraph {
  std::string heading;             // folded; empty for the surname-less group
  std::vector<std::string> words;  // folded, the date words and marks as Comparable makes them
  std::string text;                // for messages
};

// A folded word as both sides compare it: without the marks on dates (the text index's "?"
// after a date is the book's "c." before it, and a mark on a blank date is not set in the book;
// the date tests read the marks), without the text index's "???" for a month not known, the
// book's "b." and "d.", its "ID" and its "[—?—]" for given names not known (the text index
// leaves them blank).
void AddComparable(std::vector<std::string>& words, const std::string& word, bool text_side) {
  if (word == "???" || word == "[\u2014?\u2014]" ||
      (!text_side && (word == "B." || word == "D." || word == "ID" || word == "C."))) {
    return;
  }
  std::string rest = word;
  while (!rest.empty() && (rest.back() == '!' || rest.back() == '@' || rest.back() == '?')) {
    rest.pop_back();
  }
  if (!rest.empty()) words.push_back(rest);
}

std::vector<std::string> Comparable(const std::vector<std::string>& folded, bool text_side) {
  std::vector<std::string> words;
  for (const std::string& word : folded) AddComparable(words, word, text_side);
  return words;
}

// The book's paragraphs in reading order, each under its surname heading.
std::vector<BookParagraph> BookParagraphs(const std::vector<BookPage>& pages,
                                          const std::vector<std::string>& folios) {
  BookGeometry geometry;
  EXPECT_TRUE(BookGeometryFor(595.276, 841.89, 2, &geometry).ok());
  std::vector<BookParagraph> paragraphs;
  std::string heading;
  for (const BookBlockText& block : BookBlockTexts(pages, folios, geometry)) {
    if (block.heading) {
      std::string name = block.text.substr(0, block.text.find(" (cont.)"));
      heading = name == "[\u2014?\u2014]" ? "" : Folded(name);
      continue;
    }
    BookParagraph paragraph{heading, {}, block.text};
    std::string text = block.text;
    // Dates join with an en dash, the references follow an em space.
    for (const std::string& dash : {std::string("\u2013"), std::string("\u2003")}) {
      for (size_t at; (at = text.find(dash)) != std::string::npos;)
        text.replace(at, dash.size(), " ");
    }
    for (const std::string& word : Words(text)) AddComparable(paragraph.words, Folded(word), false);
    paragraphs.push_back(std::move(paragraph));
  }
  return paragraphs;
}

bool IsSeeLine(const BookParagraph& paragraph) {
  return std::find(paragraph.words.begin(), paragraph.words.end(), "SEE") != paragraph.words.end();
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += word + " ";
  return text;
}

// Every entry of the text index is one paragraph of the book, under its surname, with the same
// words, the further references last and in order; every paragraph that is not a see line is
// one of them.
void ExpectBookHoldsEveryEntry(const std::vector<TextEntry>& entries,
                               const std::vector<BookParagraph>& book) {
  ASSERT_FALSE(entries.empty());
  // The paragraphs by their surname and sorted words.
  std::multimap<std::string, const BookParagraph*> persons;
  for (const BookParagraph& paragraph : book) {
    if (IsSeeLine(paragraph)) {
      EXPECT_FALSE(std::any_of(paragraph.words.begin(), paragraph.words.end(), HasDigit))
          << "a see line with a number: " << paragraph.text;
      continue;
    }
    std::vector<std::string> words = paragraph.words;
    std::sort(words.begin(), words.end());
    persons.insert({paragraph.heading + "|" + Joined(words), &paragraph});
  }
  size_t matched = 0;
  for (const TextEntry& entry : entries) {
    std::vector<std::string> fields = Comparable(entry.fields, true);
    std::vector<std::string> words = fields;
    words.insert(words.end(), entry.references.begin(), entry.references.end());
    std::sort(words.begin(), words.end());
    auto found = persons.find(entry.surname + "|" + Joined(words));
    ASSERT_NE(found, persons.end())
        << "the book has no paragraph for the entry " << entry.line << "\n(expected under "
        << entry.surname << ": " << Joined(fields) << " | " << Joined(entry.references) << ")";
    const std::vector<std::string>& book_words = found->second->words;
    ASSERT_GE(book_words.size(), entry.references.size());
    EXPECT_TRUE(std::equal(entry.references.begin(), entry.references.end(),
                           book_words.end() - static_cast<std::ptrdiff_t>(entry.references.size())))
        << "references out of order: " << found->second->text;
    persons.erase(found);
    ++matched;
  }
  EXPECT_EQ(matched, entries.size());
  for (const auto& [key, paragraph] : persons) {
    ADD_FAILURE() << "the book holds more: " << paragraph->text;
  }
}

class BookContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"pdftotext", "qpdf"}) {
      if (FindInstalledProgram(tool).empty()) {
        GTEST_SKIP() << tool << " is not installed: scripts/install-deps.sh installs it";
      }
    }
  }

  // Prints the database in box as text and as a book and compares them.
  void ExpectSameContent(Sandbox& box) {
    SuiteState state = DefaultSuiteState();
    state.ProgramOptions[4] = WideOptions(/*name_width=*/65, kPageWidth);
    box.SetState(state);
    std::vector<std::string> answers = {"print", "--labels", "reference"};
    RunResult text = box.RunProgram("torvridx", Append(answers, {"--to", "INDEX.TXT"}));
    ASSERT_EQ(text.exit_status, 0) << text.err;
    RunResult book = box.RunProgram(
        "torvridx", Append(answers, {"--style", "book", "--paper", "a4", "--to", "BOOK.PDF"}));
    ASSERT_EQ(book.exit_status, 0) << book.err;
    std::string pdf = box.Path("BOOK.PDF");
    RunResult layout = box.RunProgram(FindInstalledProgram("pdftotext"), {"-bbox-layout", pdf, "-"});
    std::vector<BookPage> pages = PagesOfBboxLayout(layout.out);
    RunResult labels = box.RunProgram(FindInstalledProgram("qpdf"),
                                      {"--json=2", "--json-key=pagelabels", pdf});
    std::vector<std::string> folios =
        PageLabelsOf(ParseJson(labels.out), static_cast<int>(pages.size()));
    ExpectBookHoldsEveryEntry(TextEntries(box.ReadFile("INDEX.TXT")),
                              BookParagraphs(pages, folios));
  }

  static std::vector<std::string> Append(std::vector<std::string> words,
                                         const std::vector<std::string>& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
  }
};

TEST_F(BookContentTest, TheSample) {
  Sandbox box;
  ASSERT_EQ(box.RunProgram("torvsample", {box.dir()}).exit_status, 0);
  ExpectSameContent(box);
}

TEST_F(BookContentTest, TheGedcomTrees) {
  struct Tree {
    const char* file;
    const char* subject;
    gedcom::ReportKind report;
  };
  const Tree trees[] = {{"royal92.ged", "@I1@", gedcom::ReportKind::kAncestorReport},
                        {"gramps-sample.ged", "@I07@", gedcom::ReportKind::kDescendantReport}};
  for (const Tree& tree : trees) {
    SCOPED_TRACE(tree.file);
    Sandbox box;
    gedcom::ImportResult imported;
    Status status = gedcom::ImportGedcom(ReadTree(tree.file),
                                         {.subject = tree.subject, .report = tree.report}, &imported);
    ASSERT_TRUE(status.ok()) << status.message();
    ASSERT_TRUE(dbwriter::WriteToFolder(box.dir(), imported.bytes).ok());
    ExpectSameContent(box);
  }
}

// A random database: names from a pool with accented and blank ones, married women, dates with
// marks, an INDEX in name or RID order, references of one report type.
dbwriter::Database RandomDatabase(std::mt19937& random) {
  static const char* const kSurnames[] = {"Ashworth", "Bramley", "Brook", "Cole", "Colegrove",
                                          "\x8fngstr\x94m", "M\x81ller", "Munoz", "", "Sutcliffe",
                                          "O'Neill", "van Dyke"};
  static const char* const kGiven[] = {"Alice", "Mary Ann", "John", "", "Thomas", "\x90lise",
                                       "William Henry"};
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  dbwriter::Database db;
  int persons = 2 + pick(40);
  for (int p = 0; p < persons; ++p) {
    dbwriter::Person person;
    person.surname = kSurnames[pick(std::size(kSurnames))];
    person.given_names = kGiven[pick(std::size(kGiven))];
    person.sex = pick(2) != 0 ? 'M' : 'F';
    person.birth_year = static_cast<int16_t>(pick(3) == 0 ? 0 : 1600 + pick(390));
    person.birth_month_day = static_cast<int16_t>(pick(2) == 0 ? 0 : (1 + pick(12)) * 100 + 1 + pick(28));
    person.death_year = static_cast<int16_t>(pick(3) == 0 ? 0 : 1700 + pick(300));
    person.date_marks = static_cast<uint8_t>(pick(256) & 0xF0);
    db.AddPerson(person);
  }
  for (int m = 0; m < persons / 3; ++m) {
    int16_t wife = static_cast<int16_t>(1 + pick(persons));
    int16_t husband = static_cast<int16_t>(1 + pick(persons));
    if (db.persons[wife - 1].sex == 'F' && db.persons[husband - 1].sex == 'M') {
      db.AddMarriage(husband, wife);
    }
  }
  db.index.MarriedNameFlag = pick(2) != 0;
  db.index.raw_key_codes = pick(4) == 0 ? std::vector<uint8_t>{8} : std::vector<uint8_t>{1, 3};
  for (int p = 1; p <= persons; ++p) db.index.persons.push_back(static_cast<int16_t>(p));
  std::stable_sort(db.index.persons.begin(), db.index.persons.end(), [&db](int16_t a, int16_t b) {
    return db.persons[a - 1].surname < db.persons[b - 1].surname;
  });
  static const int kTypes[] = {1, 2, 3, 4, 6, 7};
  db.reference.report_type = static_cast<uint8_t>(kTypes[pick(std::size(kTypes))]);
  db.reference.last_page = static_cast<int16_t>(10 + pick(300));
  int references = 1 + pick(3 * persons);
  for (int r = 0; r < references; ++r) {
    dbwriter::Reference reference;
    reference.person = static_cast<int16_t>(1 + pick(persons));
    reference.offset2 = static_cast<int16_t>(-pick(5));
    reference.offset4 = static_cast<int16_t>(pick(9) - 4);
    reference.first_number = static_cast<int16_t>(pick(400) - 100);
    reference.second_number = static_cast<int16_t>(pick(120));
    reference.AncestorNumber = 1 + pick(5000);
    db.reference.references.push_back(reference);
  }
  return db;
}

class BookContentOfRandomDatabases : public BookContentTest,
                                     public ::testing::WithParamInterface<int> {};

// 8 runs of 25 databases each, so that they can run side by side.
TEST_P(BookContentOfRandomDatabases, HoldEveryEntry) {
  for (int i = 0; i < 25; ++i) {
    unsigned seed = static_cast<unsigned>(GetParam() * 25 + i);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    dbwriter::Database db = RandomDatabase(random);
    Sandbox box;
    ASSERT_TRUE(dbwriter::WriteToFolder(box.dir(), dbwriter::Encode(db)).ok());
    ExpectSameContent(box);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BookContentOfRandomDatabases, ::testing::Range(0, 8));

}  // namespace
}  // namespace torv::testing
