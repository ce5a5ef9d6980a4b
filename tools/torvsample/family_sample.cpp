/*
 * Builds a small genealogy database in memory, repeatable because a fresh builder starts from a
 * fixed seed. Ancestors are numbered so that the parents of n are 2n and 2n + 1, and ancestor_
 * translates those numbers into the person numbers that marriages and references use. Persons are
 * added first, since the RIDs depend on the final count. SortIndexByName comes last because it
 * finds married surnames through the marriages.
 */
#include "tools/torvsample/family_sample.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include "tools/torvsample/sample_names.h"

namespace torv::sample {
namespace {

using dbwriter::Database;
using dbwriter::Person;

constexpr int kLastAncestor = 63;  // ancestor numbers 1 to 63: six generations
constexpr int kLastPage = 36;
// Missing ancestors come as whole couples, the parents of 20, 25 and 29. They are in the oldest
// generation, so nobody further back is cut off; 63 - 6 leaves 57 known, the subject included.
const std::set<int> kUnknownAncestors = {40, 41, 50, 51, 58, 59};

// Each halving goes from a parent to the child: 13, 6, 3, 1 is three steps, so generation 3.
int GenerationOf(int ancestor) {
  int generation = 0;
  while (ancestor > 1) {
    ancestor /= 2;
    ++generation;
  }
  return generation;
}

bool Known(int ancestor) {
  return ancestor >= 1 && ancestor <= kLastAncestor && !kUnknownAncestors.count(ancestor);
}

// Ancestor n is male when n is even (a father) or the subject; the father of n is 2n.
bool IsMale(int ancestor) { return ancestor == 1 || ancestor % 2 == 0; }

// Packs the date as month * 100 + day, so 25 December is 1225. Days stop at 28 to be valid in any
// month.
int16_t MonthDay(std::mt19937& random) {
  return static_cast<int16_t>(std::uniform_int_distribution<int>(1, 12)(random) * 100 +
                              std::uniform_int_distribution<int>(1, 28)(random));
}

class FamilyBuilder {
 public:
  Database Build() {
    AddAncestors();
    AddRelatives();
    AddMarriages();
    AddReferences();
    AddRelativeLines();
    int16_t count = static_cast<int16_t>(db_.persons.size());
    // RIDs run the other way from the person numbers, so that a mix-up of the two shows.
    for (int16_t p = 1; p <= count; ++p)
      db_.persons[p - 1].RID = static_cast<int16_t>(count + 1 - p);
    db_.reference.report_type = 1;
    db_.reference.kind_number = 4;
    db_.reference.last_page = kLastPage;
    SortIndexByName(db_);
    return db_;
  }

 private:
  std::string NextSurname() {
    auto names = Surnames();
    return std::string(names[next_surname_++ % names.size()]);
  }
  std::string GivenName(bool male) {
    auto names = male ? MaleGivenNames() : FemaleGivenNames();
    return std::string(names[std::uniform_int_distribution<size_t>(0, names.size() - 1)(random_)]);
  }

  void AddAncestors() {
    std::map<int, std::string> surname;
    // Runs from the oldest down, so that a father's surname is there before his child asks for it:
    // 13 takes it from 26, which took it from 52. Where the father is unknown or past 63 a new
    // surname starts, as for 20.
    for (int n = kLastAncestor; n >= 1; --n) {
      if (!Known(n)) continue;
      surname[n] = (2 * n <= kLastAncestor && Known(2 * n)) ? surname[2 * n] : NextSurname();
    }
    for (int n = 1; n <= kLastAncestor; ++n) {
      if (!Known(n)) continue;
      int generation = GenerationOf(n);
      Person person{
          .given_names = GivenName(IsMale(n)), .surname = surname[n], .sex = IsMale(n) ? 'M' : 'F'};
      // Generation 5 gives 1948 - 145 = 1803, less 0 to 6 years. That generation has birth years
      // without month and day; for deaths this starts one generation nearer the subject.
      person.birth_year = static_cast<int16_t>(1948 - 29 * generation -
                                               std::uniform_int_distribution<int>(0, 6)(random_));
      if (generation < 5) person.birth_month_day = MonthDay(random_);
      if (generation >= 1) {
        person.death_year = static_cast<int16_t>(std::min(
            2019, person.birth_year + std::uniform_int_distribution<int>(48, 88)(random_)));
        if (generation < 4) person.death_month_day = MonthDay(random_);
      }
      person.date_marks = DateMarks(n, generation);
      if (n == 13 || n == 27) person.flags = dbwriter::kNoMarriedName;
      // Person numbers fall behind ancestor numbers after a gap: with 40 and 41 missing, ancestor
      // 42 becomes person 40.
      ancestor_[n] = db_.AddPerson(person);
    }
  }

  // Older dates are less certain: some births and deaths carry one mark or both.
  static uint8_t DateMarks(int ancestor, int generation) {
    if (generation < 3) return 0;
    // The marks follow from the number, not from chance: 20 gets the low birth mark and 32 both
    // birth marks, while 12 has the same remainder as 32 but is only in generation 3 and gets
    // none.
    switch (ancestor % 5) {
      case 0:
        return dbwriter::kBirthMarkLow;
      case 1:
        return dbwriter::kBirthMarkHigh | dbwriter::kDeathMarkLow;
      case 2:
        return generation == 5 ? dbwriter::kBirthMarkLow | dbwriter::kBirthMarkHigh : 0;
      default:
        return 0;
    }
  }

  int16_t AddRelative(bool male, const std::string& surname, int16_t born) {
    return db_.AddPerson({.given_names = GivenName(male),
                          .surname = surname,
                          .sex = male ? 'M' : 'F',
                          .birth_year = born,
                          .birth_month_day = MonthDay(random_)});
  }

  void AddRelatives() {
    // A copy, since adding persons may move the stored ones.
    std::string family = db_.persons[ancestor_[1] - 1].surname;
    wife_ = AddRelative(false, NextSurname(), 1950);
    children_ = {AddRelative(true, family, 1974), AddRelative(false, family, 1977)};
    siblings_ = {AddRelative(false, family, 1945), AddRelative(true, family, 1951)};
    uncle_ = AddRelative(true, family, 1916);
    cousin_ = AddRelative(false, family, 1946);
  }

  void AddMarriages() {
    db_.AddMarriage(ancestor_[1], wife_);
    for (int husband = 2; husband < kLastAncestor; husband += 2) {
      if (Known(husband) && Known(husband + 1)) {
        db_.AddMarriage(ancestor_[husband], ancestor_[husband + 1]);
      }
    }
  }

  // The Ancestor Report lists the ancestors by number; a wife is also named in her husband's
  // entry, as a spouse (a negative first number).
  void AddReferences() {
    auto& references = db_.reference.references;
    for (int n = 1; n <= kLastAncestor; ++n) {
      if (!Known(n)) continue;
      auto g = static_cast<int16_t>(-GenerationOf(n));
      // Spreads the 63 numbers over the 36 pages: 1 gives page 1, 32 gives 1 + 31 * 35 / 62 = 18
      // and 63 gives 36. Multiplying before the integer division keeps the steps even.
      auto page = static_cast<int16_t>(1 + (n - 1) * (kLastPage - 1) / (kLastAncestor - 1));
      auto number = static_cast<int16_t>(n);
      references.push_back({.person = ancestor_[n],
                            .offset2 = g,
                            .offset4 = g,
                            .first_number = page,
                            .second_number = number});
      if (n == 1) {
        references.push_back({.person = wife_,
                              .first_number = static_cast<int16_t>(-page),
                              .second_number = number});
      } else if (IsMale(n) && Known(n + 1)) {
        references.push_back({.person = ancestor_[n + 1],
                              .offset2 = g,
                              .offset4 = g,
                              .first_number = static_cast<int16_t>(-page),
                              .second_number = number});
      }
    }
  }

  // Repeats the formula of Build, which fills in the RIDs only afterwards, so a change to one must
  // be made in the other. Both need the final person count: with 64 persons, person 1 has RID 64.
  std::vector<int16_t> RidsOf(const std::vector<int16_t>& persons) const {
    std::vector<int16_t> rids;
    int count = static_cast<int>(db_.persons.size());
    for (int16_t p : persons) rids.push_back(static_cast<int16_t>(count + 1 - p));
    return rids;
  }

  // One line per common ancestor generation: the subject with his children, the parents with
  // his brother, sister and nothing else, the grandparents with an uncle and a cousin, then the
  // older ancestors.
  void AddRelativeLines() {
    auto& lines = db_.relative.lines;
    // The number in each group is the generation counted from the subject: 1 for his children, -1
    // for his parents.
    lines.push_back({{{0, RidsOf({ancestor_[1]})}, {1, RidsOf(children_)}}});
    lines.push_back({{{-1, RidsOf({ancestor_[2], ancestor_[3]})}, {0, RidsOf(siblings_)}}});
    lines.push_back({{{-2, RidsOf({ancestor_[4], ancestor_[5], ancestor_[6], ancestor_[7]})},
                      {-1, RidsOf({uncle_})},
                      {0, RidsOf({cousin_})}}});
    for (int generation = 3; generation <= 5; ++generation) {
      std::vector<int16_t> persons;
      for (int n = 1 << generation; n < 2 << generation; ++n) {
        if (Known(n)) persons.push_back(ancestor_[n]);
      }
      lines.push_back({{{static_cast<int16_t>(-generation), RidsOf(persons)}}});
    }
  }

  Database db_;
  std::mt19937 random_{1927};
  size_t next_surname_ = 0;
  std::map<int, int16_t> ancestor_;  // ancestor number -> person number
  int16_t wife_ = 0, uncle_ = 0, cousin_ = 0;
  std::vector<int16_t> children_, siblings_;
};

}  // namespace

Database FamilySample() { return FamilyBuilder().Build(); }

void SortIndexByName(Database& db) {
  auto indexed_surname = [&db](const Person& person) -> const std::string& {
    // A marriage number of 0 or one out of range falls back to the person's own surname, as does a
    // husband number out of range. The husband is read as the first spouse, so he must be passed
    // first to AddMarriage.
    bool married_name = person.sex == 'F' && !(person.flags & dbwriter::kNoMarriedName) &&
                        person.marriage >= 1 &&
                        static_cast<size_t>(person.marriage) <= db.marriages.size();
    if (married_name) {
      int16_t husband = db.marriages[person.marriage - 1].first_spouse;
      if (husband >= 1 && static_cast<size_t>(husband) <= db.persons.size()) {
        return db.persons[husband - 1].surname;
      }
    }
    return person.surname;
  };
  std::vector<int16_t> order;
  for (size_t p = 1; p <= db.persons.size(); ++p) order.push_back(static_cast<int16_t>(p));
  auto key = [&](int16_t p) {
    const Person& person = db.persons[p - 1];
    return std::tie(indexed_surname(person), person.given_names, person.birth_year,
                    person.birth_month_day);
  };
  // The list starts in ascending order and the sort is stable, so persons with equal keys stay in
  // order of person number.
  std::stable_sort(order.begin(), order.end(),
                   [&](int16_t a, int16_t b) { return key(a) < key(b); });
  db.index.persons = order;
  db.index.MarriedNameFlag = true;
  db.index.raw_key_codes = {1, 2, 3};
}

}  // namespace torv::sample
