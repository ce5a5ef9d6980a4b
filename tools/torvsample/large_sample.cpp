/*
 * Builds a database of the size the caller asks for. The random generator is seeded from the two
 * counts, so the same sizes repeat the same data. Persons come first, then the marriages and
 * references that point to them by number, and the index sort last, since it needs the marriages
 * to find married surnames. There must be at least 1 person, because numbers are wrapped with i %
 * persons, and the count must fit in int16_t.
 */
#include "tools/torvsample/large_sample.h"

#include <algorithm>
#include <random>
#include <string>

#include "tools/torvsample/family_sample.h"
#include "tools/torvsample/sample_names.h"

namespace torv::sample {
namespace {

constexpr int kReferencesPerPage = 40;

template <typename Names>
std::string Pick(const Names& names, std::mt19937& random) {
  return std::string(names[std::uniform_int_distribution<size_t>(0, names.size() - 1)(random)]);
}

}  // namespace

dbwriter::Database LargeSample(int persons, int references) {
  dbwriter::Database db;
  std::mt19937 random(static_cast<unsigned>(persons * 31 + references));
  for (int p = 1; p <= persons; ++p) {
    bool male = p % 2 == 1;
    auto born = static_cast<int16_t>(std::uniform_int_distribution<int>(1620, 1990)(random));
    db.AddPerson({.given_names = Pick(male ? MaleGivenNames() : FemaleGivenNames(), random),
                  .surname = Pick(Surnames(), random),
                  .sex = male ? 'M' : 'F',
                  .birth_year = born,
                  .birth_month_day =
                      static_cast<int16_t>(std::uniform_int_distribution<int>(0, 12)(random) * 100 +
                                           std::uniform_int_distribution<int>(1, 28)(random)),
                  .death_year = static_cast<int16_t>(born + 60),
                  .date_marks = static_cast<uint8_t>(p % 7 == 0 ? dbwriter::kBirthMarkLow : 0)});
  }
  // Odd numbers are men and even ones women, so each man marries the next person: with 5 persons
  // the couples are 1-2 and 3-4, and 5 stays single.
  for (int husband = 1; husband + 1 <= persons; husband += 2) {
    db.AddMarriage(static_cast<int16_t>(husband), static_cast<int16_t>(husband + 1));
  }

  std::vector<int16_t> owners;
  // Dealing the owners out in turn keeps their shares within one of each other; the shuffle then
  // mixes the order.
  for (int i = 0; i < references; ++i) owners.push_back(static_cast<int16_t>(i % persons + 1));
  std::shuffle(owners.begin(), owners.end(), random);
  // Every eleventh entry gets a negative page: for i = 44 it is -(44 / 40 + 1) = -2.
  for (int i = 0; i < references; ++i) {
    auto generation = static_cast<int16_t>(-std::uniform_int_distribution<int>(0, 12)(random));
    db.reference.references.push_back({.person = owners[i],
                                       .offset2 = generation,
                                       .offset4 = static_cast<int16_t>(generation + (i % 3)),
                                       .first_number = static_cast<int16_t>(
                                           (i % 11 == 0 ? -1 : 1) * (i / kReferencesPerPage + 1)),
                                       .second_number = static_cast<int16_t>(i % 99 + 1)});
  }
  db.reference.last_page = static_cast<int16_t>(references / kReferencesPerPage + 1);

  // Person 1's relatives: one line per common ancestor generation, a few persons per group.
  auto rid = [persons](int i) { return static_cast<int16_t>(i % persons + 1); };
  for (int up = 0; up <= 5; ++up) {
    dbwriter::RelativeLine line;
    // The lines grow from two groups at up = 0 to seven at up = 5. With 100 persons, up = 2 and g
    // = -1 give 34 and 62.
    for (int g = -up; g <= 1; ++g)
      line.groups.push_back(
          {static_cast<int16_t>(g), {rid(7 * up + g + 20), rid(11 * up + g + 40)}});
    db.relative.lines.push_back(line);
  }
  SortIndexByName(db);
  return db;
}

}  // namespace torv::sample
