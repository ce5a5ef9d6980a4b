// The blocks of the book before layout, here for the INDEX's own order (--order index): groups of
// one surname, letter headings, "see" lines for married names placed by the collator, and what
// an index in RID order leaves out. (The filing order is the filing module's; its tests are
// there.)
#include "book/book_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torv {
namespace {

BookEntry Person(std::string surname, std::string given,
                 std::optional<std::string> birth_surname = std::nullopt) {
  BookEntry entry;
  entry.surname = std::move(surname);
  entry.given_names = std::move(given);
  entry.birth_surname = std::move(birth_surname);
  return entry;
}

// The blocks as short texts: "A" letter, "=Bramley" group, "-0" entry 0, "~3" see line of
// entry 3, "!3" lone see line of entry 3.
std::vector<std::string> Sketch(const std::vector<BookEntry>& entries, bool name_order = true) {
  std::unique_ptr<IndexFiler> filer;
  EXPECT_TRUE(
      IndexFiler::Make(FilingChoice{.order = EntryOrder::kIndex, .locale = ""}, &filer).ok());
  std::vector<std::string> sketch;
  FiledIndex filed = filer->File(FilingEntriesOf(entries), name_order);
  for (const BookBlock& block : PlanBook(filed)) {
    std::string entry = block.line != nullptr ? std::to_string(block.line->entry) : "";
    switch (block.kind) {
      case BlockKind::kLetter:
        sketch.push_back(*block.letter);
        break;
      case BlockKind::kGroup:
        sketch.push_back("=" + block.Surname());
        break;
      case BlockKind::kEntry:
        sketch.push_back("-" + entry);
        break;
      case BlockKind::kSee:
        sketch.push_back("~" + entry);
        break;
      case BlockKind::kLoneSee:
        sketch.push_back("!" + entry);
        break;
      case BlockKind::kPointer:
        sketch.push_back(">" + block.Surname());
        break;
    }
  }
  return sketch;
}

using Sketched = std::vector<std::string>;

TEST(BookPlanTest, ConsecutiveEntriesOfOneSurnameFormOneGroupUnderItsLetter) {
  EXPECT_EQ(Sketch({Person("Abbott", "Ann"), Person("Abbott", "Tom"), Person("Bramley", "Jo"),
                    Person("Abbott", "Zoe")}),
            (Sketched{"A", "=Abbott", "-0", "-1", "B", "=Bramley", "-2", "A", "=Abbott", "-3"}));
}

TEST(BookPlanTest, BlankNamesShowAsUnknownAndFileUnderNoLetter) {
  EXPECT_EQ(ShownName("   "), "[\u2014?\u2014]");
  EXPECT_EQ(ShownName(std::string("\x8fngstr\x94m   ", 12)), "\u00c5ngstr\u00f6m");
  EXPECT_EQ(Sketch({Person("", "Ann"), Person("  ", "Tom"), Person("Cole", "  ")}),
            (Sketched{"[\u2014?\u2014]", "=[\u2014?\u2014]", "-0", "-1", "C", "=Cole", "-2"}));
}

TEST(BookPlanTest, AccentedSurnamesFileUnderTheirBaseLetter) {
  EXPECT_EQ(Sketch({Person("Abbott", "Ann"), Person("\x8fngstr\x94m", "Tom"),
                    Person("\x90vrard", "Jo"), Person("Eccles", "Sam")}),
            (Sketched{"A", "=Abbott", "-0", "=\u00c5ngstr\u00f6m", "-1", "E", "=\u00c9vrard",
                      "-2", "=Eccles", "-3"}));
}

// Where a married woman's "see" line goes among the groups Abbott, Cole, Colegrove, Munoz and
// Whitaker, by her birth surname: into the group of that surname among its persons by given
// names, or alone before the first group that sorts after it, word by word and with accents and
// case secondary.
TEST(BookPlanTest, SeeLinesStandWhereTheBirthSurnameSorts) {
  struct Case {
    std::string birth_surname;
    Sketched expected;
  };
  const Case cases[] = {
      {"Cole",
       {"A", "=Abbott", "-0", "C", "=Cole", "~5", "-1", "=Colegrove", "-2", "M", "=Munoz", "-3",
        "W", "=Whitaker", "-4", "-5"}},
      {"COLE",
       {"A", "=Abbott", "-0", "C", "=Cole", "~5", "-1", "=Colegrove", "-2", "M", "=Munoz", "-3",
        "W", "=Whitaker", "-4", "-5"}},
      {"Coleman",
       {"A", "=Abbott", "-0", "C", "=Cole", "-1", "=Colegrove", "-2", "!5", "M", "=Munoz", "-3",
        "W", "=Whitaker", "-4", "-5"}},
      {"M\x81ller",
       {"A", "=Abbott", "-0", "C", "=Cole", "-1", "=Colegrove", "-2", "M", "!5", "=Munoz", "-3",
        "W", "=Whitaker", "-4", "-5"}},
      {"\x8fngstr\x94m",
       {"A", "=Abbott", "-0", "!5", "C", "=Cole", "-1", "=Colegrove", "-2", "M", "=Munoz", "-3",
        "W", "=Whitaker", "-4", "-5"}},
      {"Aaron",
       {"A", "!5", "=Abbott", "-0", "C", "=Cole", "-1", "=Colegrove", "-2", "M", "=Munoz", "-3",
        "W", "=Whitaker", "-4", "-5"}},
      {"Young",
       {"A", "=Abbott", "-0", "C", "=Cole", "-1", "=Colegrove", "-2", "M", "=Munoz", "-3", "W",
        "=Whitaker", "-4", "-5", "Y", "!5"}},
      // Nothing to look up, or the surname she already stands under.
      {"   ",
       {"A", "=Abbott", "-0", "C", "=Cole", "-1", "=Colegrove", "-2", "M", "=Munoz", "-3", "W",
        "=Whitaker", "-4", "-5"}},
      {"whitaker",
       {"A", "=Abbott", "-0", "C", "=Cole", "-1", "=Colegrove", "-2", "M", "=Munoz", "-3", "W",
        "=Whitaker", "-4", "-5"}},
  };
  for (const Case& c : cases) {
    std::vector<BookEntry> entries = {Person("Abbott", "A"), Person("Cole", "B"),
                                      Person("Colegrove", "C"), Person("Munoz", "D"),
                                      Person("Whitaker", "E"),
                                      Person("Whitaker", "Alice", c.birth_surname)};
    EXPECT_EQ(Sketch(entries), c.expected) << c.birth_surname;
  }
}

// Several see lines of one surname without persons of it get the surname's heading.
TEST(BookPlanTest, SeeLinesOfOneSurnameFollowTheGivenNames) {
  std::vector<BookEntry> entries = {Person("Bramley", "Zoe", "Ashworth"),
                                    Person("Bramley", "alice", "Ashworth"),
                                    Person("Cole", "\x8e" "da", "ashworth")};
  EXPECT_EQ(Sketch(entries), (Sketched{"A", "=Ashworth", "~2", "~1", "~0", "B", "=Bramley", "-0",
                                       "-1", "C", "=Cole", "-2"}));
}

TEST(BookPlanTest, AnIndexInRidOrderGetsOnlyTheGroups) {
  std::vector<BookEntry> entries = {Person("Bramley", "Ann", "Ashworth"), Person("Abbott", "Tom"),
                                    Person("Abbott", "Jo")};
  EXPECT_EQ(Sketch(entries, /*name_order=*/false),
            (Sketched{"=Bramley", "-0", "=Abbott", "-1", "-2"}));
}

}  // namespace
}  // namespace torv
