// The filed index: which of two names files first in each mode (word by word, letter by letter,
// Mc as Mac, particles after, apostrophes, hyphens, accents, case, homonyms by birth date and
// RID), the letter sections with the surname-less group first, and the see lines that lead from
// every other surname a wife bore to where she stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing/filed_index.h"

namespace torv {
namespace {

// An aggregate, so that the tables can write {"Brown", "Mary", 1850, 9} in field order. Names that
// leave out the given name share "Ann", which leaves the surname to decide between them.
struct Name {
  std::string surname;
  std::string given = "Ann";
  int16_t birth_year = 0;
  int rid = 0;
};

// With no birth surname and no married surnames there is nothing for a see line to lead from, so
// such an entry yields its person line alone.
FilingEntry EntryOf(const Name& name) {
  return {.surname = name.surname,
          .given_names = name.given,
          .birth_surname = "",
          .married_surnames = {},
          .birth_year = name.birth_year,
          .birth_month_day = 0,
          .rid = name.rid};
}

// If Make fails, the failure is recorded and an empty index returned, so the caller's comparison
// fails instead of dereferencing null. The filer ends with this function, and callers use the
// index after that.
FiledIndex FileWith(const FilingChoice& choice, const std::vector<FilingEntry>& entries) {
  std::unique_ptr<IndexFiler> filer;
  Status made = IndexFiler::Make(choice, &filer);
  EXPECT_TRUE(made.ok()) << made.message();
  return filer ? filer->File(entries, /*index_by_name=*/true) : FiledIndex{};
}

// The lines as short texts: "A" a letter heading, "=Dijk" a group, "Dijk>" a group that only
// points ("Van Dijk>Dijk"), "Ann 0" the person of entry 0, "~Jane (Doe)>Smith" a see line.
std::vector<std::string> Sketch(const FiledIndex& index) {
  std::vector<std::string> sketch;
  for (const LetterSection& section : index.sections) {
    // An index not sorted by name has sections with an empty letter, and these add no heading to
    // the sketch.
    if (!section.letter.empty()) sketch.push_back(section.letter);
    for (const SurnameGroup& group : section.groups) {
      // A group that points elsewhere is shown by its pointer alone; its lines are not looked at.
      if (!group.see.empty()) {
        sketch.push_back(group.surname + ">" + group.see);
        continue;
      }
      sketch.push_back("=" + group.surname);
      for (const FiledLine& line : group.lines) {
        std::string own = line.own_surname.empty() ? "" : " (" + line.own_surname + ")";
        if (line.kind == FiledLineKind::kPerson) {
          // The number is the entry's position in the vector that was filed, counted from 0, so it
          // shows where each input went. With particles after the name, given_names carries the
          // particle too, as in "Jean d' 3".
          sketch.push_back(line.given_names + own + " " + std::to_string(line.entry));
        } else {
          sketch.push_back("~" + line.given_names + own + ">" + line.see);
        }
      }
    }
  }
  return sketch;
}

// The entry that stands first of the two, each filed on its own line.
size_t FirstOf(const FilingChoice& choice, const Name& a, const Name& b) {
  // a is entry 0 and b is entry 1, whichever of them files first.
  FiledIndex index = FileWith(choice, {EntryOf(a), EntryOf(b)});
  for (const LetterSection& section : index.sections) {
    for (const SurnameGroup& group : section.groups) {
      // Returns at the first line found. A group without lines, such as one that only points, is
      // passed over by the loops.
      for (const FiledLine& line : group.lines) return line.entry;
    }
  }
  // Neither 0 nor 1, so an index without lines fails both expectations of the caller.
  return 99;
}

// Starts from the default choice and lets the function set one field, so each constant below
// differs from kWord in a single respect. The lambdas capture nothing and therefore convert to the
// function pointer.
FilingChoice Choice(void (*change)(FilingChoice&)) {
  FilingChoice choice;
  change(choice);
  return choice;
}
// The default choice: word by word, Mc as spelled, particles before the name, and sorted whatever
// order the entries come in.
const FilingChoice kWord{};
const FilingChoice kLetter = Choice([](FilingChoice& c) { c.mode = FilingMode::kLetterByLetter; });
const FilingChoice kMac = Choice([](FilingChoice& c) { c.mac = true; });
const FilingChoice kAfter = Choice([](FilingChoice& c) { c.particles = ParticlePlace::kAfter; });
const FilingChoice kSwedish = Choice([](FilingChoice& c) { c.locale = "sv_SE"; });
const FilingChoice kIndexOrder = Choice([](FilingChoice& c) { c.order = EntryOrder::kIndex; });

TEST(IndexFilerTest, PairsFileInTheOrderOfTheirMode) {
  struct Case {
    const char* why;
    FilingChoice choice;
    Name earlier, later;
  };
  // Word by word, "Le" ends at the blank and files before "Leacock"; read through, "lej" comes
  // after "lea". O'Brien reads as "obrien", between "oakes" and "obst". As Mac, McAdam is
  // "macadam", before "mason"; a bare Mc stays "mc", after "macadam", where "mac" would come
  // before it. The two de Vries pairs swap the capital but not the given names, so Ann must
  // precede Bo either way. Mary Brown of 1850 with RID 9 precedes the one of 1860 with RID 1,
  // because the year is compared before the RID.
  const Case cases[] = {
      {"a word files before a longer one", kWord, {"Le Jeune"}, {"Leacock"}},
      {"letter by letter reads through the blank", kLetter, {"Leacock"}, {"Le Jeune"}},
      {"the apostrophe is passed over", kWord, {"Oakes"}, {"O'Brien"}},
      {"the apostrophe is passed over", kWord, {"O'Brien"}, {"Obst"}},
      {"the apostrophe is passed over", kLetter, {"O\u2019Brien"}, {"Obst"}},
      {"a hyphen ends a word", kWord, {"Ash-Wood"}, {"Ashby"}},
      {"letter by letter reads through the hyphen", kLetter, {"Ashby"}, {"Ash-Wood"}},
      {"Mc as spelled", kWord, {"Mason"}, {"McAdam"}},
      {"Mc as Mac", kMac, {"McAdam"}, {"Mason"}},
      {"M' as Mac", kMac, {"M'Intosh"}, {"Mackie"}},
      {"M' as spelled", kWord, {"Mackie"}, {"M'Intosh"}},
      {"Mc only before a letter", kMac, {"Macadam"}, {"Mc"}},
      {"a particle before the name files under V", kWord, {"Eccles"}, {"van Dijk"}},
      {"a particle after the name files under D", kAfter, {"van Dijk"}, {"Eccles"}},
      {"the longest particle", kAfter, {"van der Berg"}, {"van Dijk"}},
      {"an accent is a secondary difference", kWord, {"M\u00fcller"}, {"Munoz"}},
      {"an accent is a secondary difference", kWord, {"Abbott"}, {"\u00c5ngstr\u00f6m"}},
      {"Swedish \u00c5 after Z", kSwedish, {"Zander"}, {"\u00c5ngstr\u00f6m"}},
      {"case files with the letters", kWord, {"de Vries", "Ann"}, {"De Vries", "Bo"}},
      {"case files with the letters", kWord, {"De Vries", "Ann"}, {"de Vries", "Bo"}},
      {"given names after the surname", kWord, {"Cole", "Zachary"}, {"Colegrove", "Adam"}},
      {"homonyms by birth year", kWord, {"Brown", "Mary", 1850, 9}, {"Brown", "Mary", 1860, 1}},
      {"homonyms born alike by RID", kWord, {"Brown", "Mary", 1850, 5}, {"Brown", "Mary", 1850, 7}},
      {"no surname files first", kWord, {""}, {"Abbott"}},
  };
  for (const Case& c : cases) {
    // Each pair is filed in both input orders. A filer that left the entries as they came would
    // pass one of the two expectations and fail the other.
    EXPECT_EQ(FirstOf(c.choice, c.later, c.earlier), 1u) << c.why << ": " << c.earlier.surname;
    EXPECT_EQ(FirstOf(c.choice, c.earlier, c.later), 0u) << c.why << ": " << c.earlier.surname;
  }
}

TEST(IndexFilerTest, LettersHeadTheirGroupsAndTheSurnamelessGroupComesFirst) {
  // Entry 2 has no surname and entry 3 no given name; the same placeholder stands for either. The
  // two spellings of de Vries must share one group, sorted by given name across both, so Al (entry
  // 4) comes before Bo (entry 1).
  std::vector<FilingEntry> entries = {EntryOf({"Bramley", "Jo"}),  EntryOf({"de Vries", "Bo"}),
                                      EntryOf({"", "Tom"}),        EntryOf({"Abbott", ""}),
                                      EntryOf({"De Vries", "Al"}), EntryOf({"\u00c5berg", "Ed"})};
  EXPECT_EQ(Sketch(FileWith(kWord, entries)),
            (std::vector<std::string>{"[\u2014?\u2014]", "=[\u2014?\u2014]", "Tom 2", "A",
                                      "=Abbott", "[\u2014?\u2014] 3", "=\u00c5berg", "Ed 5", "B",
                                      "=Bramley", "Jo 0", "D", "=de Vries", "Al 4", "Bo 1"}));
}

TEST(IndexFilerTest, ParticlesAfterTheNamePointFromTheirLetter) {
  // Both van Dijks join Piet in the Dijk group, sorted by given name with the particle after it,
  // and together they leave one pointer under V. The d'Arcy pointer files under D, ahead of Dijk,
  // while Jean himself stands under A.
  std::vector<FilingEntry> entries = {EntryOf({"van Dijk", "Anna"}), EntryOf({"Dijk", "Piet"}),
                                      EntryOf({"van Dijk", "Bram"}), EntryOf({"d'Arcy", "Jean"})};
  EXPECT_EQ(Sketch(FileWith(kAfter, entries)),
            (std::vector<std::string>{"A", "=Arcy", "Jean d' 3", "D", "d'Arcy>Arcy", "=Dijk",
                                      "Anna van 0", "Bram van 2", "Piet 1", "V", "van Dijk>Dijk"}));
}

// A wife stands under the first surname in married, or under her birth surname if that list is
// empty. The order of the list therefore decides which surname the see lines lead to.
FilingEntry Wife(std::string given, std::string birth, std::vector<std::string> married,
                 int rid = 0) {
  // Braced initializers run in order, so surname is copied from birth or married before the later
  // fields move from them. Moving first would leave it to copy from a moved-from string.
  return {.surname = married.empty() ? birth : married.front(),
          .given_names = std::move(given),
          .birth_surname = std::move(birth),
          .married_surnames = std::move(married),
          .birth_year = 0,
          .birth_month_day = 0,
          .rid = rid};
}

TEST(IndexFilerTest, EveryOtherSurnameAWifeBoreLeadsToHerEntry) {
  struct Case {
    const char* what;
    std::vector<FilingEntry> entries;
    std::vector<std::string> sketch;
  };
  // A see line under her birth surname gives the given name alone, while one under another married
  // surname adds the birth surname in parentheses. A surname equal to the one she stands under
  // gives no see line, even if the case differs (Smith and SMITH), and an unknown birth surname
  // gives neither line nor parentheses. See lines sort among the persons by given name, so ~Jane
  // comes before Tom. Two wives alike in every name share one see line but keep a person line
  // each.
  const Case cases[] = {
      {"one marriage",
       {Wife("Jane", "Doe", {"Smith"}), EntryOf({"Doe", "Tom"})},
       {"D", "=Doe", "~Jane>Smith", "Tom 1", "S", "=Smith", "Jane (Doe) 0"}},
      {"two marriages",
       {Wife("Jane", "Doe", {"Smith", "Brown"}), EntryOf({"Brown", "Tom"})},
       {"B", "=Brown", "~Jane (Doe)>Smith", "Tom 1", "D", "=Doe", "~Jane>Smith", "S", "=Smith",
        "Jane (Doe) 0"}},
      {"three marriages, one surname twice",
       {Wife("Jane", "Doe", {"Smith", "Brown", "Smith", "Olafsson"})},
       {"B", "=Brown", "~Jane (Doe)>Smith", "D", "=Doe", "~Jane>Smith", "O", "=Olafsson",
        "~Jane (Doe)>Smith", "S", "=Smith", "Jane (Doe) 0"}},
      {"her own surname not known",
       {Wife("Jane", "", {"Smith", "Brown"})},
       {"B", "=Brown", "~Jane>Smith", "S", "=Smith", "Jane 0"}},
      {"married to her own surname",
       {Wife("Jane", "Smith", {"SMITH"})},
       {"S", "=SMITH", "Jane (Smith) 0"}},
      {"homonyms give one see line",
       {Wife("Mary", "Brown", {"Olafsson"}, 1), Wife("Mary", "Brown", {"Olafsson"}, 2),
        EntryOf({"Brown", "Ann"})},
       {"B", "=Brown", "Ann 2", "~Mary>Olafsson", "O", "=Olafsson", "Mary (Brown) 0",
        "Mary (Brown) 1"}},
      // The index side leaves out the married surnames of a wife the flag excludes.
      {"kept her own surname", {Wife("Jane", "Doe", {})}, {"D", "=Doe", "Jane 0"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sketch(FileWith(kWord, c.entries)), c.sketch) << c.what;
  }
}

TEST(IndexFilerTest, TheIndexOrderIsKeptWhenAsked) {
  std::vector<FilingEntry> entries = {EntryOf({"Bramley", "Jo"}), EntryOf({"Abbott", "Al"}),
                                      Wife("Ann", "Abbott", {"Cole"})};
  // Bramley came first, so B stays ahead of A. Letters and see lines are still made: Ann's joins
  // the Abbott group that Al opened, after him.
  FiledIndex kept = FileWith(kIndexOrder, entries);
  EXPECT_EQ(Sketch(kept), (std::vector<std::string>{"B", "=Bramley", "Jo 0", "A", "=Abbott", "Al 1",
                                                    "~Ann>Cole", "C", "=Cole", "Ann (Abbott) 2"}));
  // An INDEX not sorted by name keeps its order whatever the choice, with no letters.
  std::unique_ptr<IndexFiler> filer;
  // Make is called directly because FileWith always passes index_by_name as true. With false,
  // Ann's see line under Abbott is gone as well as the letters.
  ASSERT_TRUE(IndexFiler::Make(kWord, &filer).ok());
  EXPECT_EQ(
      Sketch(filer->File(entries, /*index_by_name=*/false)),
      (std::vector<std::string>{"=Bramley", "Jo 0", "=Abbott", "Al 1", "=Cole", "Ann (Abbott) 2"}));
}

}  // namespace
}  // namespace torv
