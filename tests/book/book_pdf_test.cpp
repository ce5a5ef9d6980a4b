// The book read back with the PDF tools: every glyph inside the type area, columns that never
// overlap, running heads naming the first and last surname of their page, folios in order from
// the first one and the index opening on a right-hand page, a group that runs on into a column
// repeating its surname, one bookmark per letter heading, page labels equal to the folios, the
// fonts embedded, the document's facts; and the setups that cannot be typeset refused. Skipped
// where the PDF tools are not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "book/book_geometry.h"
#include "book/book_writer.h"
#include "tests/book/book_reading.h"
#include "tests/cups/installed_programs.h"
#include "tests/program/headless_harness.h"

namespace torv::testing {
namespace {

// Surnames in their collation order, some with accents, in the PC character set.
const char* const kSurnames[] = {
    "Abbott",   "\x8fngstr\x94m", "Ashworth", "Bramley",  "Brook",    "Cole",      "Colegrove",
    "Dawson",   "\x90vrard",      "Fairbank", "Garside",  "Hargreaves", "Ingham",  "Jagger",
    "Kershaw",  "Lister",         "M\x81ller", "Munoz",   "Nuttall",  "Oldroyd",   "Pickles",
    "Quarmby",  "Ramsden",        "Sutcliffe", "Taylor",  "Uttley",   "Varley",    "Whitaker"};
// SampleEntries draws from these with next(10), so the list must keep ten names or that range must
// change with it.
const char* const kGiven[] = {"Alice", "Mary Ann", "John", "Thomas", "Elizabeth", "William Henry",
                              "Sarah", "Grace", "James", "Hannah"};

// A small index: every surname with 2 to 17 persons, some women under their married surnames,
// some references as a spouse, reference lists long enough to wrap.
std::vector<BookEntry> SampleEntries(int persons_per_surname = 17) {
  std::vector<BookEntry> entries;
  // The seed is fixed, so two calls with the same argument give the same entries. Tests that
  // compare the page counts of two books rest on this.
  unsigned seed = 7;
  // A linear congruential generator: the multiplication wraps in unsigned arithmetic, and the
  // shift drops the low eight bits, which repeat with short periods. The result runs from 0 to
  // range - 1, and range must not be 0. A draw added, removed or moved changes the entries that
  // follow it.
  auto next = [&seed](unsigned range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % range;
  };
  const int surnames = static_cast<int>(std::size(kSurnames));
  for (int s = 0; s < surnames; ++s) {
    // With 17 persons, next(16) gives 0 to 15 and the count runs from 2 to 17. The argument must
    // be at least 2, since 1 would take a remainder by zero.
    int count = 2 + static_cast<int>(next(static_cast<unsigned>(persons_per_surname - 1)));
    for (int p = 0; p < count; ++p) {
      BookEntry entry;
      entry.surname = kSurnames[s];
      entry.given_names = kGiven[next(10)];
      if (next(4) == 0) entry.birth_surname = kSurnames[next(static_cast<unsigned>(surnames))];
      // An entry with a birth surname is a woman's, and no sex is drawn for it; the others take
      // one more draw here.
      entry.sex = entry.birth_surname ? "F" : (next(2) != 0 ? "M" : "F");
      // Births fall in 1700 to 1849 and deaths in 1860 to 1959, so no sample person dies before
      // being born.
      entry.birth =
          EntryDate{.year = static_cast<int16_t>(1700 + next(150)),
                    .month_day = 0,
                    .marking = next(5) == 0 ? DateMarking::kApproximate : DateMarking::kNone};
      entry.death = EntryDate{.year = static_cast<int16_t>(1860 + next(100))};
      entry.rid = std::to_string(1 + next(9000));
      entry.label = next(2) != 0 ? "g3gMother" : "2C1R";
      // One to twelve references, about one in six of them as a spouse. Each has a number from 1
      // to 300, a hyphen and a number from 10 to 99, such as 214-37 or (sp)214-37.
      int references = 1 + static_cast<int>(next(12));
      for (int r = 0; r < references; ++r) {
        bool spouse = next(6) == 0;
        std::string text = std::to_string(1 + next(300)) + "-" + std::to_string(10 + next(90));
        entry.references.push_back({spouse ? "(sp)" + text : text, spouse});
      }
      entries.push_back(entry);
    }
  }
  // This turns the first Abbott into the person without a surname. As a surname has at least two
  // persons, Abbott still keeps a group of its own, which the bookmark test expects to find under
  // A.
  entries.front().surname = "   ";  // a blank surname files under no letter
  return entries;
}

// The default folio, 37, is odd, so the index opens on a right-hand page with no blank page before
// it. Tests that reckon a page's folio as first_folio plus its position count from here.
BookSetup BookSetupOf(int columns = 2, int first_folio = 37) {
  BookSetup setup;
  setup.paper = {"a4", 595.276, 841.89};
  setup.settings.columns = columns;
  setup.first_folio = first_folio;
  setup.title = "Ancestor Report Index";
  setup.report_name = "Ancestor Report";
  setup.creator = "torvridx 1.0.0";
  return setup;
}

// Sizes are in points; the name serves just the failure messages.
struct Paper {
  const char* name;
  double width, height;
};
constexpr Paper kPapers[] = {{"a4", 595.276, 841.89}, {"letter", 612, 792}, {"a5", 419.528, 595.276}};

// The text in capitals, for the letters of the fixture: ASCII and the Latin-1 letters.
std::string Upper(std::string text) {
  // In UTF-8 the small Latin-1 letters are the byte C3 and then A0 to BE, and their capitals stand
  // 0x20 lower: C3 A5 (å) becomes C3 85 (Å). B7 is the division sign and has no capital. The
  // capital of ÿ, at BF, lies outside Latin-1, so the range stops before it.
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == 0xC3 && i + 1 < text.size()) {
      unsigned char next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) text[++i] = static_cast<char>(next - 0x20);
    } else {
      // In the C locale toupper leaves bytes above 7F as they are, so dashes and letters already
      // in capitals pass through unchanged.
      text[i] = static_cast<char>(std::toupper(c));
    }
  }
  return text;
}

bool HasLetter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // A byte from 80 up counts as a letter, which takes in accented letters and also dashes.
    // Callers that must tell a name from a range of years need a further test for digits.
    return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
  });
}

bool IsLetterHeading(const std::string& text) {
  // The size is counted in bytes. An accented capital alone has two bytes, but its first is no
  // capital to isupper in the C locale, so it does not pass.
  return !text.empty() && text.size() <= 2 && std::isupper(static_cast<unsigned char>(text[0]));
}

// A surname heading: the capitals of a group, with " (cont.)" where it runs on. (The fixture's
// other lines have small letters or digits.)
bool IsGroupHeading(const std::string& text) {
  // A letter heading is in capitals too and would pass the test below, so it is ruled out first.
  if (IsLetterHeading(text)) return false;
  // Without the suffix, find returns npos and substr keeps the whole text.
  std::string name = text.substr(0, text.find(" (cont.)"));
  if (name == "[\u2014?\u2014]") return true;
  // "COLE" passes; "Alice, c. 1799" fails for its small letters, and a wrapped line of references
  // such as "35-62, 4-17" has no letter at all.
  return HasLetter(name) && Upper(name) == name &&
         std::none_of(name.begin(), name.end(), [](char c) { return std::isdigit(c); });
}

class BookPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts", "qpdf"}) {
      if (FindInstalledProgram(tool).empty()) {
        // GTEST_SKIP returns from SetUp, and the test's body is then not run.
        GTEST_SKIP() << tool << " is not installed: scripts/install-deps.sh installs it";
      }
    }
  }

  // The book of the entries, saved as BOOK.PDF; its page count in *pages.
  std::string Make(const BookSetup& setup, const std::vector<BookEntry>& entries,
                   int* pages = nullptr) {
    std::unique_ptr<BookWriter> writer;
    Status made = MakeBookWriter(setup, &writer);
    // Make returns a value, so it cannot use ASSERT, which needs a void function. It records the
    // failure and leaves by hand before the writer would be used.
    EXPECT_TRUE(made.ok()) << made.message();
    if (!made.ok()) return "";
    for (const BookEntry& entry : entries) writer->Add(entry);
    std::string bytes;
    Status finished = writer->Finish(bytes);
    EXPECT_TRUE(finished.ok()) << finished.message();
    if (pages != nullptr) *pages = writer->PageCount();
    // The name is the same for each book, so a second Make in a test replaces the first file. Read
    // all that is wanted from one book before making the next.
    box.WriteFile("BOOK.PDF", bytes);
    return box.Path("BOOK.PDF");
  }

  std::string Tool(const char* tool, const std::vector<std::string>& args) {
    RunResult run = box.RunProgram(FindInstalledProgram(tool), args);
    // A tool that fails marks the test as failed, but its output is still returned, so the caller
    // goes on with whatever was printed.
    EXPECT_EQ(run.exit_status, 0) << tool << ": " << run.err;
    return run.out;
  }

  std::vector<BookPage> Pages(const std::string& pdf) {
    return PagesOfBboxLayout(Tool("pdftotext", {"-bbox-layout", pdf, "-"}));
  }

  // The first line of the book's pages that stands left or right of the type area or below its
  // body, with its folio; empty when every line is inside.
  std::string LineOutsideTheTypeArea(const BookSetup& setup, const std::string& pdf) {
    BookGeometry geometry;
    // A refused geometry comes back as text and not as an empty string, so a caller that expects
    // "" fails with the reason.
    if (!BookGeometryFor(setup.paper.width, setup.paper.height, setup.settings.columns, &geometry)
             .ok()) {
      return "no type area on the paper";
    }
    std::vector<BookPage> read = Pages(pdf);
    for (size_t p = 0; p < read.size(); ++p) {
      // Pages are numbered without a gap from the first folio: with 37, the third page read (p =
      // 2) has folio 39. A blank page set before the index counts as well.
      int folio = setup.first_folio + static_cast<int>(p);
      for (const TextLine& line : read[p].lines) {
        if (line.box.x0 < geometry.TypeLeft(folio) - kTolerance ||
            line.box.x1 > geometry.TypeRight(folio) + kTolerance ||
            line.box.y1 > geometry.BodyBottom() + kTolerance) {
          return "folio " + std::to_string(folio) + ": " + line.Text();
        }
      }
    }
    return "";
  }

  // GoogleTest builds a new fixture object for each test, so tests do not see each other's files.
  Sandbox box;
};

TEST_F(BookPdfTest, GlyphsStayInTheTypeAreaAndColumnsNeverOverlap) {
  for (const Paper& paper : kPapers) {
    for (int columns = 1; columns <= 3; ++columns) {
      BookSetup setup = BookSetupOf(columns);
      setup.paper.width = paper.width;
      setup.paper.height = paper.height;
      BookGeometry geometry;
      // A paper and column count that the geometry refuses is passed over; the refusal itself is
      // tested in BookSetupTest.
      if (!BookGeometryFor(paper.width, paper.height, columns, &geometry).ok()) continue;
      std::vector<BookPage> pages = Pages(Make(setup, SampleEntries()));
      ASSERT_GT(pages.size(), 1u);
      for (size_t p = 0; p < pages.size(); ++p) {
        int folio = setup.first_folio + static_cast<int>(p);
        std::string where = std::string(paper.name) + ", " + std::to_string(columns) +
                            " columns, folio " + std::to_string(folio);
        EXPECT_NEAR(pages[p].width, paper.width, 0.01) << where;
        for (const TextLine& line : pages[p].lines) {
          for (const Box& word : line.word_boxes) {
            EXPECT_GE(word.x0, geometry.TypeLeft(folio) - kTolerance) << where << ": " << line.Text();
            EXPECT_LE(word.x1, geometry.TypeRight(folio) + kTolerance) << where << ": " << line.Text();
            EXPECT_GE(word.y0, geometry.top - kTolerance) << where << ": " << line.Text();
            EXPECT_LE(word.y1, geometry.BodyBottom() + kTolerance) << where << ": " << line.Text();
          }
        }
        std::vector<std::vector<TextLine>> body = BodyColumns(pages[p], geometry, folio);
        for (int c = 0; c < columns; ++c) {
          // Each word must lie within the band of the column it was sorted into. A word that runs
          // on into the next column passes this column's right edge and fails.
          double left = geometry.ColumnLeft(folio, c) - kTolerance;
          double right = geometry.ColumnLeft(folio, c) + geometry.ColumnWidth() + kTolerance;
          for (const TextLine& line : body[static_cast<size_t>(c)]) {
            for (const Box& word : line.word_boxes) {
              EXPECT_TRUE(word.x0 >= left && word.x1 <= right)
                  << where << ", column " << c + 1 << ": " << line.Text();
            }
          }
        }
      }
    }
  }
}

// The last page's columns end at the same height, within a line, whatever is left for it; and
// balancing adds no page and loses no line.
TEST_F(BookPdfTest, TheLastPagesColumnsEndAtOneHeight) {
  for (int columns = 2; columns <= 3; ++columns) {
    // Different group sizes leave different amounts of text for the last page, so the balancing is
    // tried on more than one remainder.
    for (int persons : {9, 17, 23}) {
      BookSetup setup = BookSetupOf(columns);
      BookGeometry geometry;
      ASSERT_TRUE(BookGeometryFor(setup.paper.width, setup.paper.height, columns, &geometry).ok());
      int pages = 0;
      std::vector<BookPage> read = Pages(Make(setup, SampleEntries(persons), &pages));
      ASSERT_EQ(static_cast<int>(read.size()), pages);
      ASSERT_GT(pages, 1);
      std::string where = std::to_string(columns) + " columns, " + std::to_string(persons);
      // Five pages from folio 37 end at folio 37 + 5 - 1 = 41.
      int folio = setup.first_folio + pages - 1;
      std::vector<std::vector<TextLine>> body = BodyColumns(read.back(), geometry, folio);
      std::vector<double> feet;
      double line = 0;
      for (const std::vector<TextLine>& column : body) {
        ASSERT_GE(column.size(), 2u) << where;
        feet.push_back(column.back().box.y1);
        // The height of a line is measured from the page itself, as the widest step between the
        // feet of a column's last two lines. That is why the column must hold at least two.
        line = std::max(line, column.back().box.y1 - column[column.size() - 2].box.y1);
      }
      auto [lowest, highest] = std::minmax_element(feet.begin(), feet.end());
      EXPECT_LE(*highest - *lowest, line + kTolerance) << where;
      // A page before it is full to its foot in some column.
      std::vector<std::vector<TextLine>> before =
          BodyColumns(read[read.size() - 2], geometry, folio - 1);
      double foot = 0;
      for (const auto& column : before) {
        if (!column.empty()) foot = std::max(foot, column.back().box.y1);
      }
      // Coordinates grow downwards, so a larger foot is lower on the page. Up to three lines may
      // stay free at the bottom; a page cut short in all its columns to even out the last one
      // would fail.
      EXPECT_GT(foot, geometry.BodyBottom() - 3 * line) << where;
    }
  }
}

// In German the book's own words come from the catalogue: the see lines, "(cont.)", the date
// words and the headnote; the document says its language.
TEST_F(BookPdfTest, TheBooksWordsAreInItsLanguage) {
  BookSetup setup = BookSetupOf(3);
  setup.language = "de";
  // Three narrow columns and up to 40 persons to a surname make groups run on from one column to
  // the next; without that "(Forts.)" would not be printed.
  std::string pdf = Make(setup, SampleEntries(40));
  std::string text = Tool("pdftotext", {pdf, "-"});
  for (const char* german : {"siehe", "(Forts.)", "Dieses Register verzeichnet", "Verweis wie"}) {
    EXPECT_NE(text.find(german), std::string::npos) << german;
  }
  // The blanks around "see" keep the search from matching those letters inside a longer word.
  for (const char* english : {" see ", "(cont.)", "This index", "A reference such as"}) {
    EXPECT_EQ(text.find(english), std::string::npos) << english;
  }
  // The qdf form writes the objects uncompressed and outside object streams, so that the catalog's
  // entry can be found as plain text.
  EXPECT_NE(Tool("qpdf", {"--qdf", "--object-streams=disable", pdf, "-"}).find("/Lang (de)"),
            std::string::npos);
}

// The folio and the running head of each page, read from its head line.
struct HeadLine {
  std::string folio;
  std::string running_head;
  // True when the folio stands at the outer edge: right on an odd page, left on an even one.
  bool folio_outside = false;
};

HeadLine HeadOf(const BookPage& page, const BookGeometry& geometry, int folio) {
  HeadLine head;
  for (const TextLine& line : page.lines) {
    // A line that starts more than one font size below the top of the type area belongs to the
    // body.
    if (line.box.y0 > geometry.top + geometry.font_size) continue;
    for (size_t w = 0; w < line.words.size(); ++w) {
      const Box& box = line.word_boxes[w];
      bool at_left = box.x0 < geometry.TypeLeft(folio) + kTolerance;
      bool at_right = box.x1 > geometry.TypeRight(folio) - kTolerance;
      // The tools may give the folio and the running head as one line, so they are told apart word
      // by word. A word that touches either edge of the type area is taken as the folio, and the
      // rest is joined by blanks into the running head.
      if (at_left || at_right) {
        head.folio = line.words[w];
        head.folio_outside = folio % 2 != 0 ? at_right : at_left;
      } else {
        head.running_head += (head.running_head.empty() ? "" : " ") + line.words[w];
      }
    }
  }
  return head;
}

TEST_F(BookPdfTest, RunningHeadsNameTheFirstAndLastSurnameOfTheirPage) {
  for (int columns = 1; columns <= 3; ++columns) {
    BookSetup setup = BookSetupOf(columns);
    BookGeometry geometry;
    ASSERT_TRUE(BookGeometryFor(setup.paper.width, setup.paper.height, columns, &geometry).ok());
    std::vector<BookPage> pages = Pages(Make(setup, SampleEntries()));
    ASSERT_GT(pages.size(), 2u);
    for (size_t p = 0; p < pages.size(); ++p) {
      int folio = setup.first_folio + static_cast<int>(p);
      HeadLine head = HeadOf(pages[p], geometry, folio);
      EXPECT_EQ(head.folio, std::to_string(folio));
      EXPECT_TRUE(head.folio_outside) << "folio " << folio;
      std::vector<std::string> surnames;
      for (const auto& column : BodyColumns(pages[p], geometry, folio)) {
        for (const TextLine& line : column) {
          std::string text = line.Text();
          // The suffix is cut off, so a group carried over from the page before counts under its
          // plain surname.
          if (IsGroupHeading(text)) surnames.push_back(text.substr(0, text.find(" (cont.)")));
        }
      }
      if (p == 0) {
        EXPECT_EQ(head.running_head, "") << "the opening page has none";
        continue;
      }
      // The calls to front and back below need at least one heading. A later page has one because
      // a group that runs on repeats its surname at the head of the column.
      ASSERT_FALSE(surnames.empty()) << "folio " << folio << " starts with no surname";
      std::string expected = surnames.front();
      // A page from COLE to DAWSON expects both names with a dash between them; a page filled by
      // one surname expects that name once.
      if (surnames.back() != surnames.front()) expected += " \u2013 " + surnames.back();
      // Both sides are put in capitals, so the test does not depend on the case in which the
      // running head is set.
      EXPECT_EQ(Upper(head.running_head), Upper(expected)) << "folio " << folio;
    }
  }
}

TEST_F(BookPdfTest, AGroupRunningOnIntoAColumnRepeatsItsSurname) {
  BookGeometry geometry;
  BookSetup setup = BookSetupOf(3);
  ASSERT_TRUE(BookGeometryFor(setup.paper.width, setup.paper.height, 3, &geometry).ok());
  std::vector<BookPage> pages = Pages(Make(setup, SampleEntries(40)));
  int continued = 0;
  // Kept outside the loops so that it carries over from one column and page to the next. A
  // continued heading does not change it, so a group spread over three columns is compared with
  // the same name twice.
  std::string group;
  for (size_t p = 0; p < pages.size(); ++p) {
    for (const auto& column : BodyColumns(pages[p], geometry, setup.first_folio + static_cast<int>(p))) {
      for (size_t i = 0; i < column.size(); ++i) {
        std::string text = column[i].Text();
        if (!IsGroupHeading(text)) continue;
        if (text.ends_with(" (cont.)")) {
          ++continued;
          EXPECT_EQ(i, 0u) << text << " is not at the head of its column";
          EXPECT_EQ(text, group + " (cont.)");
        } else {
          group = text;
        }
      }
    }
  }
  // Without this the test would also pass on a book in which no group ran on.
  EXPECT_GT(continued, 3);
}

TEST_F(BookPdfTest, AnEvenFirstFolioLeavesABlankPageSoTheIndexOpensOnTheRight) {
  int pages = 0;
  std::string pdf = Make(BookSetupOf(2, 36), SampleEntries(), &pages);
  std::vector<BookPage> read = Pages(pdf);
  ASSERT_EQ(static_cast<int>(read.size()), pages);
  // The message is built just when the check fails, and then there is a first line to show.
  EXPECT_TRUE(read[0].lines.empty()) << read[0].lines.front().Text();
  ASSERT_GT(read.size(), 1u);
  // The opening page has no running head, so its first line is the folio alone.
  EXPECT_EQ(read[1].lines.front().Text(), "37");
  std::vector<std::string> labels =
      PageLabelsOf(ParseJson(Tool("qpdf", {"--json=2", "--json-key=pagelabels", pdf})), pages);
  for (int p = 0; p < pages; ++p) EXPECT_EQ(labels[static_cast<size_t>(p)], std::to_string(36 + p));

  // --first-page any: a PDF read on screen opens on its first folio, a left-hand page.
  BookSetup any = BookSetupOf(2, 36);
  any.settings.first_page = FirstPage::kAny;
  int any_pages = 0;
  pdf = Make(any, SampleEntries(), &any_pages);
  // The entries are the same as before, so the books differ by the blank page alone.
  EXPECT_EQ(any_pages, pages - 1);
  read = Pages(pdf);
  ASSERT_FALSE(read.empty());
  ASSERT_FALSE(read[0].lines.empty());
  EXPECT_EQ(read[0].lines.front().Text(), "36");
  labels =
      PageLabelsOf(ParseJson(Tool("qpdf", {"--json=2", "--json-key=pagelabels", pdf})), any_pages);
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.front(), "36");
}

TEST_F(BookPdfTest, OneBookmarkPerLetterHeadingWithItsSurnamesAndLabelsEqualToFolios) {
  int pages = 0;
  std::string pdf = Make(BookSetupOf(2, 101), SampleEntries(), &pages);
  std::vector<std::string> letters;
  BookGeometry geometry;
  ASSERT_TRUE(BookGeometryFor(595.276, 841.89, 2, &geometry).ok());
  std::vector<BookPage> read = Pages(pdf);
  for (size_t p = 0; p < read.size(); ++p) {
    for (const auto& column : BodyColumns(read[p], geometry, 101 + static_cast<int>(p))) {
      for (const TextLine& line : column) {
        // The heading of the persons without a surname has a bookmark of its own, so it is
        // gathered along with the letters.
        if (IsLetterHeading(line.Text()) || line.Text() == "[\u2014?\u2014]") {
          letters.push_back(line.Text());
        }
      }
    }
  }
  Json qpdf = ParseJson(Tool("qpdf", {"--json=2", "--json-key=outlines", "--json-key=pagelabels", pdf}));
  std::vector<OutlineEntry> outline = OutlineOf(qpdf);
  std::vector<std::string> titles;
  for (const OutlineEntry& entry : outline) titles.push_back(entry.title);
  // Comparing the whole lists checks the order as well as the number: a letter repeated in one of
  // them, or missing from it, shows up.
  EXPECT_EQ(titles, letters);
  // The surname-less group comes first, under its own heading and bookmark.
  ASSERT_GE(outline.size(), 2u);
  EXPECT_EQ(outline[0].title, "[\u2014?\u2014]");
  EXPECT_EQ(outline[1].title, "A");
  std::vector<std::string> kids;
  for (const OutlineEntry& kid : outline[1].kids) kids.push_back(kid.title);
  // Bookmarks keep the surname's own case, unlike the headings, and the accented name files among
  // the A's.
  EXPECT_EQ(kids, (std::vector<std::string>{"Abbott", "\u00c5ngstr\u00f6m", "Ashworth"}));
  // Several letters may start on one page, so equal page numbers are allowed.
  for (size_t i = 1; i < outline.size(); ++i) EXPECT_GE(outline[i].page, outline[i - 1].page);
  std::vector<std::string> labels = PageLabelsOf(qpdf, pages);
  for (int p = 0; p < pages; ++p) EXPECT_EQ(labels[static_cast<size_t>(p)], std::to_string(101 + p));
}

TEST_F(BookPdfTest, FontsAreEmbeddedAndTheTextCopiesWithItsLetters) {
  std::string pdf = Make(BookSetupOf(), SampleEntries());
  std::string fonts = Tool("pdffonts", {pdf});
  int listed = 0;
  // The font table begins with a row of titles and a row of dashes. This finds the dashes, and the
  // loop then starts at the newline that ends them.
  size_t at = fonts.find("\n---");
  for (at = fonts.find('\n', at + 1); at != std::string::npos && at + 1 < fonts.size();
       at = fonts.find('\n', at + 1)) {
    // The row runs from the character after this newline to the next newline. At the last newline
    // nothing follows, and the loop's condition ends it.
    std::string row = fonts.substr(at + 1, fonts.find('\n', at + 1) - at - 1);
    if (row.empty()) continue;
    ++listed;
    // The three columns say whether the font is embedded, is a subset and has a map to Unicode.
    // Without the map, copied text could lose its letters.
    EXPECT_NE(row.find(" yes yes yes "), std::string::npos) << "not embedded, subset, mapped: " << row;
  }
  EXPECT_GT(listed, 0);
  std::string text = Tool("pdftotext", {pdf, "-"});
  for (const char* name : {"\u00c5NGSTR\u00d6M", "M\u00dcLLER", "\u00c9VRARD", "[\u2014?\u2014]",
                           "g3gMother", "(sp)"}) {
    EXPECT_NE(text.find(name), std::string::npos) << name;
  }
}

TEST_F(BookPdfTest, TheDocumentNamesTheIndexTheReportTheProgramAndItsLanguage) {
  BookSetup setup = BookSetupOf();
  // The last byte, FF, is not valid in UTF-8. The title is expected to hold U+FFFD in its place,
  // while the ü before it comes through.
  setup.title = "The Ashworths of Heptonstall \u00fc \xff";
  setup.language = "en-GB";
  std::string pdf = Make(setup, SampleEntries());
  std::string info = Tool("pdfinfo", {pdf});
  EXPECT_NE(info.find("Title:           The Ashworths of Heptonstall \u00fc \ufffd\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Subject:         Index of the Ancestor Report\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Creator:         torvridx 1.0.0\n"), std::string::npos) << info;
  // The output is not needed: Tool fails the test on any exit status but 0, and qpdf gives another
  // one for warnings as well as for errors.
  Tool("qpdf", {"--check", pdf});
  std::string catalog = Tool("qpdf", {"--show-object=trailer", pdf});
  size_t root = catalog.find("/Root ");
  ASSERT_NE(root, std::string::npos);
  // From "/Root 12 0 R" this takes the "12": "/Root " has six characters, and the number ends at
  // the next blank.
  std::string number = catalog.substr(root + 6, catalog.find(' ', root + 6) - root - 6);
  EXPECT_NE(Tool("qpdf", {"--show-object=" + number, pdf}).find("/Lang (en-GB)"), std::string::npos);
}

TEST_F(BookPdfTest, TheHeadnoteIsTheProgramsTheUsersOrNone) {
  struct Case {
    // Unset asks for the program's own note, a text replaces it, and an empty string leaves the
    // note out while the title stays.
    std::optional<std::string> headnote;
    std::string expected;  // words the first page holds
    std::string absent;
  };
  const Case cases[] = {
      {std::nullopt, "35-62 reads page 35, person 62", "Our family"},
      {"Our family, as far as\nwe know it.\n\nSecond paragraph.", "Our family, as far as we know it.", "35-62"},
      {"", "Ancestor Report Index", "35-62"},
  };
  for (const Case& c : cases) {
    BookSetup setup = BookSetupOf();
    setup.headnote = c.headnote;
    std::string first = Tool("pdftotext", {"-l", "1", Make(setup, SampleEntries()), "-"});
    // Lines break where the column width puts them. With blanks in place of the newlines, an
    // expected phrase is found even when it was wrapped.
    std::replace(first.begin(), first.end(), '\n', ' ');
    EXPECT_NE(first.find(c.expected), std::string::npos) << first.substr(0, 600);
    EXPECT_EQ(first.find(c.absent), std::string::npos) << first.substr(0, 600);
  }
}

// A headnote longer than a page runs on over the pages, across the type area, and the columns
// start beneath its end.
TEST_F(BookPdfTest, AHeadnoteLongerThanAPageRunsOn) {
  BookSetup setup = BookSetupOf();
  std::string paragraph = "This family's records were gathered over many years from parish "
                          "registers, census returns and letters kept by the family.";
  for (int i = 0; i < 120; ++i) setup.headnote = setup.headnote.value_or("") + paragraph + "\n\n";
  // Two or three persons to a surname keep the index short, so the page count below comes mainly
  // from the headnote.
  std::vector<BookEntry> entries = SampleEntries(3);
  int pages = 0;
  std::string pdf = Make(setup, entries, &pages);
  EXPECT_GE(pages, 4);
  std::string text = Tool("pdftotext", {pdf, "-"});
  // A missing word gives npos, the largest value, so a lost WHITAKER would pass here; the loop
  // below catches it.
  EXPECT_LT(text.find("parish"), text.find("WHITAKER"));
  for (const char* surname : {"ABBOTT", "BRAMLEY", "WHITAKER"}) {
    EXPECT_NE(text.find(surname), std::string::npos) << surname;
  }
  EXPECT_EQ(LineOutsideTheTypeArea(setup, pdf), "");
}

// One paragraph as long as a headnote may be (64 KiB) is broken into lines and across pages like
// any other, never set as one line running off the page.
TEST_F(BookPdfTest, AHeadnoteParagraphLongerThanAPageIsBrokenAcrossPagesNotSetAsOneLine) {
  BookSetup setup = BookSetupOf();
  std::string paragraph;
  // A sentence adds fewer than 50 characters at these counts, so the text stops short of 65,050.
  // With the closing words it is still under the limit of 65,536 bytes.
  for (int i = 0; paragraph.size() < 65'000; ++i) {
    paragraph += "Record " + std::to_string(i) + " was copied from the parish register. ";
  }
  setup.headnote = paragraph + "The last words.";
  int pages = 0;
  std::string pdf = Make(setup, SampleEntries(3), &pages);
  EXPECT_GE(pages, 5);
  std::string text = Tool("pdftotext", {pdf, "-"});
  // The end of the text must be there: a paragraph cut off at the foot of a page would lose it.
  EXPECT_NE(text.find("The last words."), std::string::npos);
  EXPECT_LT(text.find("The last words."), text.find("WHITAKER"));
  EXPECT_EQ(LineOutsideTheTypeArea(setup, pdf), "");
}

// A plain TEST without the fixture, as refusals make no PDF; it runs where the PDF tools are
// missing too.
TEST(BookSetupTest, WhatCannotBeTypesetIsRefusedWithWhy) {
  std::unique_ptr<BookWriter> writer;
  BookSetup setup = BookSetupOf(4);
  Status refused = MakeBookWriter(setup, &writer);
  EXPECT_EQ(refused.message(), "the book has 1, 2 or 3 columns, not 4");
  setup = BookSetupOf(3);
  setup.paper.width = 300;
  refused = MakeBookWriter(setup, &writer);
  // The height of 841.89 points is shown as 841: the message cuts the fraction off and does not
  // round.
  EXPECT_EQ(refused.message(), "paper of 300 x 841 points is too small for 3 columns of the book");
  setup = BookSetupOf();
  setup.settings.font = "No Such Family Anywhere";
  refused = MakeBookWriter(setup, &writer);
  EXPECT_EQ(refused.code(), Status::Code::kNotFound);
  EXPECT_NE(refused.message().find("\"No Such Family Anywhere\" is not installed"), std::string::npos);
  EXPECT_NE(refused.message().find("apt-get install fonts-ebgaramond"), std::string::npos);
  // Three refusals in a row have left the caller's pointer unset.
  EXPECT_EQ(writer, nullptr);
}

}  // namespace
}  // namespace torv::testing
