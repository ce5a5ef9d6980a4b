#include "tools/gedcom_import/index_order.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/cp437.h"

namespace torv::gedcom {
namespace {

// The person (index into db.persons) whose surname the index shows for person p: a wife's
// husband when her marriage record names another spouse and she does not keep her own.
size_t SurnameOwner(const dbwriter::Database& db, size_t p) {
  const dbwriter::Person& person = db.persons[p];
  if (person.sex != 'F' || person.marriage <= 0 || (person.flags & dbwriter::kNoMarriedName)) {
    return p;
  }
  const dbwriter::Marriage& marriage = db.marriages[person.marriage - 1];
  auto number = static_cast<int16_t>(p + 1);
  int16_t other = marriage.first_spouse != number ? marriage.first_spouse : marriage.second_spouse;
  return other > 0 ? static_cast<size_t>(other - 1) : p;
}

}  // namespace

void SortIndex(NameCollator& collator, dbwriter::Database* db) {
  // Each person's key is made once, not at every comparison of the sort.
  using Key =
      std::tuple<std::string, std::string, std::string, std::string, int16_t, int16_t, int16_t>;
  std::vector<Key> keys;
  keys.reserve(db->persons.size());
  for (size_t i = 0; i < db->persons.size(); ++i) {
    const dbwriter::Person& person = db->persons[i];
    std::string surname = Cp437TextToUtf8(db->persons[SurnameOwner(*db, i)].surname);
    std::string given_names = Cp437TextToUtf8(person.given_names);
    keys.emplace_back(collator.Key(surname), collator.Key(given_names), collator.CaseKey(surname),
                      collator.CaseKey(given_names), person.birth_year, person.birth_month_day,
                      static_cast<int16_t>(i + 1));
  }
  std::sort(keys.begin(), keys.end());
  db->index.persons.clear();
  for (const Key& key : keys) db->index.persons.push_back(std::get<6>(key));
  db->index.MarriedNameFlag = true;
  db->index.raw_key_codes = {1, 2, 3};  // surname, given names, birth date
}

}  // namespace torv::gedcom
