// The web index's pages from a filed index made by hand: what index.html lists and links, how a
// person's line reads, see lines that lead to the person, the living rule on the page, the
// data's texts escaped, and a letter split into ranges of pages.
#include "html/web_index.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace torv {
namespace {

using Pages = std::map<std::string, std::string>;

// The entry is a position in the vector of persons handed to the writer, not a RID. A surname in
// own is shown in brackets after the given names, as in "Alice (Ashworth)".
FiledLine PersonLine(size_t entry, std::string given, std::string own = "") {
  return {.kind = FiledLineKind::kPerson,
          .entry = entry,
          .given_names = std::move(given),
          .own_surname = std::move(own),
          .see = ""};
}

// The day is fixed because it decides who may be living and is also printed on the index page. The
// ampersand in the title lets a test see that it is escaped.
WebIndexSettings Settings(LivingChoice living = LivingChoice::kHide) {
  return {.title = "The Bramleys & kin",
          .headnote = std::nullopt,
          .filing_notes = {},
          .report_name = "Ancestor Report",
          .living = living,
          .today = {2027, 1, 4},
          .locale = "",
          .language = "en",
          .generator = "torvridx 1.0.0"};
}

// Runs the writer with a sink that keeps each page under its file name. The bytes are copied
// because the sink gets only views of them. A failed write is reported but doesn't stop the test,
// and asking the map for a page that wasn't written gives an empty text. A check that a text is
// absent would pass on such a page, so it needs a check beside it that finds something there.
Pages Write(const FiledIndex& filed, const std::vector<WebPerson>& persons,
            const WebIndexSettings& settings) {
  Pages pages;
  Status written =
      WriteWebIndex(filed, persons, settings, [&](std::string_view name, std::string_view bytes) {
        pages[std::string(name)] = std::string(bytes);
        return Status::Ok();
      });
  EXPECT_TRUE(written.ok()) << written.message();
  return pages;
}

// Sets nothing but the filing RID, which is what the id of the person's line is made from: 501
// gives "p501".
WebPerson Numbered(size_t rid) {
  BookEntry entry;
  entry.filing_rid = static_cast<int>(rid);
  return WebPersonOf(entry);
}

bool Holds(const std::string& page, const std::string& text) {
  return page.find(text) != std::string::npos;
}

// Bramley: Alice (born Ashworth, old), Tom (young, no death); Ashworth: a see line to Alice.
struct SmallIndex {
  // The lines refer to persons by position, 0 for Alice and 1 for Tom, so the order in which the
  // constructor fills the vector must match. The see line under Ashworth and the person line under
  // Bramley share entry 0, which is how the one finds the other.
  FiledIndex filed;
  std::vector<WebPerson> persons;
  SmallIndex() {
    filed.sections = {
        {.letter = "A",
         .groups = {{.surname = "Ashworth",
                     .see = "",
                     .lines = {{.kind = FiledLineKind::kSee,
                                .entry = 0,
                                .given_names = "Alice",
                                .own_surname = "",
                                .see = "Bramley"}}}}},
        {.letter = "B",
         .groups = {{.surname = "Bramley",
                     .see = "",
                     .lines = {PersonLine(0, "Alice", "Ashworth"), PersonLine(1, "Tom <b>")}}}},
    };
    BookEntry alice;
    alice.rid = "12";
    alice.sex = "F";
    alice.birth = EntryDate{.year = 1860};
    alice.death = EntryDate{.year = 1919};
    alice.label = "GM";
    // The flag marks a reference as a spouse, which the page sets in italics.
    alice.references = {{"3-05", false}, {"(sp)3-12", true}};
    alice.filing_birth_year = 1860;
    alice.filing_rid = 12;
    alice.died = true;
    BookEntry tom;
    tom.rid = "13";
    tom.sex = "M";
    tom.birth = EntryDate{.year = 1990};
    // The death column is there but holds no date, and died stays unset. A column that is present
    // must not be taken for a death, so Tom, born in 1990, still falls under the living rule.
    tom.death = EntryDate{};
    tom.label = "S";
    tom.references = {{"4-01", false}};
    tom.filing_birth_year = 1990;
    tom.filing_rid = 13;
    persons = {WebPersonOf(alice), WebPersonOf(tom)};
  }
};

TEST(WebIndexTest, TheIndexPageListsEachSurnameWithItsPersonsAndTheLettersWithNamesLink) {
  SmallIndex index;
  Pages pages = Write(index.filed, index.persons, Settings());
  // The size is checked along with the names so that an extra file fails too. This has to come
  // before the lookups below, as looking up a missing page would add it to the map.
  ASSERT_TRUE(pages.count("index.html") && pages.count("a.html") && pages.count("b.html") &&
              pages.count("index.css") && pages.count("search.js") && pages.size() == 5u);
  const std::string& home = pages["index.html"];
  EXPECT_TRUE(Holds(home, "<html lang=\"en\">"));
  EXPECT_TRUE(Holds(home, "<title>The Bramleys &amp; kin</title>"));
  EXPECT_TRUE(Holds(home,
                    "<a href=\"b.html#s-bramley\">Bramley</a> "
                    "<span class=\"count\">2 persons</span>"));
  EXPECT_TRUE(Holds(home, "<li><a href=\"a.html\">A</a></li>"));
  // No section has the letter C, so it stands in the navigation as plain text without a link.
  EXPECT_TRUE(Holds(home, "<li><span>C</span></li>"));
  EXPECT_TRUE(Holds(home, "is shown as \u201cLiving\u201d"));
  EXPECT_TRUE(Holds(home, "<time datetime=\"2027-01-04\">4 Jan 2027</time> by torvridx 1.0.0"));
}

// Everything is shown here, so the living rule doesn't hide Tom's name and its escaping can be
// seen. The see line stands on a.html but links to b.html#p12: the page is the one that holds
// Alice's own line and the anchor comes from her RID.
TEST(WebIndexTest, APersonsLineAndASeeLineThatLeadsToIt) {
  SmallIndex index;
  Pages pages = Write(index.filed, index.persons, Settings(LivingChoice::kShow));
  EXPECT_TRUE(Holds(pages["b.html"],
                    "<li id=\"p12\"><span class=\"given\">Alice</span> (Ashworth), <span "
                    "class=\"rid\">ID 12</span>, <span class=\"sex\">F</span>, <span "
                    "class=\"dates\">1860\u20131919</span>, <span class=\"label\">GM</span>, "
                    "<span class=\"refs\"><span>3-05</span>, <i>(sp)3-12</i></span></li>"));
  EXPECT_TRUE(Holds(pages["b.html"], "<span class=\"given\">Tom &lt;b&gt;</span>"));
  EXPECT_TRUE(Holds(pages["b.html"], "<a href=\"b.html\" aria-current=\"page\">B</a>"));
  EXPECT_TRUE(Holds(pages["a.html"],
                    "<li class=\"see\"><span class=\"given\">Alice</span>, "
                    "<i>see</i> <a href=\"b.html#p12\">Bramley</a></li>"));
}

// The ID, the sex and the references stay for a hidden person; the given names, the dates and the
// label go.
TEST(WebIndexTest, APersonWhoMayBeLivingShowsNoGivenNamesDatesOrLabel) {
  SmallIndex index;
  // The page is copied into a string because the map is a temporary that is gone at the end of the
  // statement; a reference to the page would dangle.
  const std::string hidden = Write(index.filed, index.persons, Settings())["b.html"];
  EXPECT_TRUE(Holds(hidden,
                    "<li id=\"p13\" class=\"living\"><span class=\"given\">Living</span>, "
                    "<span class=\"rid\">ID 13</span>, <span class=\"sex\">M</span>, "
                    "<span class=\"refs\"><span>4-01</span></span></li>"));
  // The whole page is searched, so a name or year left in an attribute or a link fails as well.
  EXPECT_FALSE(Holds(hidden, "Tom"));
  EXPECT_FALSE(Holds(hidden, "1990"));
  const std::string initials =
      Write(index.filed, index.persons, Settings(LivingChoice::kInitials))["b.html"];
  // The initials of "Tom <b>" are taken from its letters, passing over the angle brackets, so no
  // markup is left to escape.
  EXPECT_TRUE(Holds(initials, "<span class=\"given\">T. b.</span>"));
}

// Three surnames of 300 persons make three pages, although 300 and 300 would fill one page and run
// into the next. A surname that fits on a page of its own isn't split just to fill up the page
// before it.
TEST(WebIndexTest, ALetterOfMoreThanAPagesPersonsIsSplitIntoRanges) {
  FiledIndex filed;
  std::vector<WebPerson> persons;
  filed.sections.push_back({.letter = "S", .groups = {}});
  for (const char* surname : {"Sabin", "Smith", "Sutton"}) {
    SurnameGroup group{.surname = surname, .see = "", .lines = {}};
    for (int i = 0; i < 300; ++i) {
      // The size is read before the person is added, so it is the position the person is about to
      // get. Swapping the two statements would make each line point one past its person.
      group.lines.push_back(PersonLine(persons.size(), "Ann"));
      persons.push_back(Numbered(persons.size() + 1));
    }
    filed.sections.back().groups.push_back(std::move(group));
  }
  Pages pages = Write(filed, persons, Settings());
  ASSERT_TRUE(pages.count("s.html") && pages.count("s-2.html") && pages.count("s-3.html"));
  EXPECT_TRUE(Holds(pages["s.html"], "<h1>S: Sa\u2013Sa</h1>"));
  EXPECT_TRUE(
      Holds(pages["s-2.html"], "<a href=\"s-2.html\" aria-current=\"page\">Sm\u2013Sm</a>"));
  // The link from the index page goes straight to the page of the letter on which the surname
  // stands, here the third.
  EXPECT_TRUE(Holds(pages["index.html"], "<a href=\"s-3.html#s-sutton\">Sutton</a>"));
}

// One person more than a page holds puts just the last one on the second page, under the repeated
// heading. The id p501 is written out, so it must change along with kPersonsPerPage if that is
// ever other than 500.
TEST(WebIndexTest, AGroupLongerThanAPageGoesOnUnderItsHeadingContinued) {
  FiledIndex filed;
  std::vector<WebPerson> persons;
  SurnameGroup group{.surname = "Smith", .see = "", .lines = {}};
  for (size_t i = 0; i < kPersonsPerPage + 1; ++i) {
    group.lines.push_back(PersonLine(i, "Ann"));
    persons.push_back(Numbered(i + 1));
  }
  filed.sections.push_back({.letter = "S", .groups = {group}});
  Pages pages = Write(filed, persons, Settings());
  EXPECT_TRUE(Holds(pages["s-2.html"], "<h2>Smith (cont.)</h2>"));
  EXPECT_TRUE(Holds(pages["s-2.html"], "<li id=\"p501\""));
  EXPECT_FALSE(Holds(pages["s.html"], "<li id=\"p501\""));
}

// A surname of more pages than one: each page's range, the link to it and its heading, says
// which of them it is.
TEST(WebIndexTest, PagesOfOneSurnameHaveRangesThatTellThemApart) {
  FiledIndex filed;
  std::vector<WebPerson> persons;
  SurnameGroup group{.surname = "Smith", .see = "", .lines = {}};
  // Two full pages and one person more give three pages. Each would read Sm–Sm, so a number is
  // added, on the first page too.
  for (size_t i = 0; i < 2 * kPersonsPerPage + 1; ++i) {
    group.lines.push_back(PersonLine(i, "Ann"));
    persons.push_back(Numbered(i + 1));
  }
  filed.sections.push_back({.letter = "S", .groups = {group}});
  Pages pages = Write(filed, persons, Settings());
  EXPECT_TRUE(Holds(pages["s.html"], "<h1>S: Sm\u2013Sm (1)</h1>"));
  EXPECT_TRUE(Holds(pages["s.html"], "<a href=\"s-2.html\">Sm\u2013Sm (2)</a>"));
  EXPECT_TRUE(Holds(pages["s.html"], "<a href=\"s-3.html\">Sm\u2013Sm (3)</a>"));
}

}  // namespace
}  // namespace torv

namespace torv {
namespace {

// A line of nothing but blanks separates paragraphs, and a line break within one becomes a single
// blank, also when it is CR LF. The living note comes last, inside the same div.
TEST(WebIndexHeadnoteTest, TheUsersHeadnoteIsItsParagraphsEscapedAndTheLivingNoteFollows) {
  SmallIndex index;
  WebIndexSettings settings = Settings(LivingChoice::kInitials);
  settings.headnote = "The Bramleys\r\nof Yorkshire.\n  \nSee <www> & more.\n";
  const std::string home = Write(index.filed, index.persons, settings)["index.html"];
  EXPECT_TRUE(Holds(home,
                    "<div class=\"headnote\">\n<p>The Bramleys of Yorkshire.</p>\n"
                    "<p>See &lt;www&gt; &amp; more.</p>\n<p>A person who may be living"));
  EXPECT_TRUE(Holds(home, "initials of the given names"));
  // An empty headnote adds no empty paragraph: the living note follows the opening tag directly.
  settings.headnote = "";
  EXPECT_TRUE(Holds(Write(index.filed, index.persons, settings)["index.html"],
                    "<div class=\"headnote\">\n<p>A person who may be living"));
}

}  // namespace
}  // namespace torv

namespace torv {
namespace {

// The navigation's labels in order, each with "*" when it is a link.
std::vector<std::string> Navigation(const std::string& page) {
  // Returns an empty list for a page without the navigation: both searches then give npos and the
  // loop doesn't start. When no further item is found, npos is not below the end either, so the
  // loop stops.
  std::vector<std::string> letters;
  size_t at = page.find("<nav aria-label=\"Letters\">");
  size_t end = page.find("</nav>", at);
  for (at = page.find("<li>", at); at < end; at = page.find("<li>", at + 1)) {
    // Four characters step over "<li>". The text then begins after the tag that follows, whether
    // that is a link or a span: "<li><span>C</span>" gives "C" and "<li><a href=\"a.html\">A</a>"
    // gives "A*".
    size_t text = page.find('>', page.find('<', at + 4)) + 1;
    bool link = page.compare(at + 4, 2, "<a") == 0;
    letters.push_back(page.substr(text, page.find('<', text) - text) + (link ? "*" : ""));
  }
  return letters;
}

// Sections exist for the unknown surname, B, Å and Ö. In Swedish Å, Ä and Ö follow Z, and Ä is
// listed without a link because no section has it.
TEST(WebIndexNavigationTest, ShowsTheLocalesAlphabetWithItsOwnHeadingsInTheirPlaces) {
  FiledIndex filed;
  std::vector<WebPerson> persons;
  for (const char* letter : {"[\u2014?\u2014]", "B", "\u00c5", "\u00d6"}) {
    filed.sections.push_back({.letter = letter,
                              .groups = {{.surname = std::string(letter) + "x",
                                          .see = "",
                                          .lines = {PersonLine(persons.size(), "Ann")}}}});
    persons.push_back(Numbered(persons.size() + 1));
  }
  WebIndexSettings settings = Settings();
  settings.locale = "sv_SE";
  std::vector<std::string> expected = {"[\u2014?\u2014]*", "A", "B*"};
  for (char letter = 'C'; letter <= 'Z'; ++letter) expected.emplace_back(1, letter);
  for (const char* own : {"\u00c5*", "\u00c4", "\u00d6*"}) expected.push_back(own);
  EXPECT_EQ(Navigation(Write(filed, persons, settings)["index.html"]), expected);
  // The root order's alphabet is A to Z; a heading it lacks keeps its place among them.
  settings.locale = "";
  expected = {"[\u2014?\u2014]*", "A", "B*"};
  for (char letter = 'C'; letter <= 'Z'; ++letter) expected.emplace_back(1, letter);
  // Position 3 is just after the unknown heading, A and B. Å and Ö come after B among the
  // sections, so they stand there, before C.
  expected.insert(expected.begin() + 3, {"\u00c5*", "\u00d6*"});
  EXPECT_EQ(Navigation(Write(filed, persons, settings)["index.html"]), expected);
}

}  // namespace
}  // namespace torv
