#include "tools/gedcom_import/index_order.h"

#include <algorithm>
#include <string>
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

// The name without the blanks that pad its field.
std::string Trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void SortIndex(const IndexFiler& filer, dbwriter::Database* db) {
  std::vector<FilingEntry> entries;
  entries.reserve(db->persons.size());
  for (size_t i = 0; i < db->persons.size(); ++i) {
    const dbwriter::Person& person = db->persons[i];
    entries.push_back(
        {.surname = Trimmed(Cp437TextToUtf8(db->persons[SurnameOwner(*db, i)].surname)),
         .given_names = Trimmed(Cp437TextToUtf8(person.given_names)),
         .birth_surname = "",
         .married_surnames = {},
         .birth_year = person.birth_year,
         .birth_month_day = person.birth_month_day,
         .rid = static_cast<int>(i + 1)});
  }
  db->index.persons.clear();
  for (const LetterSection& section : filer.File(entries, /*index_by_name=*/true).sections) {
    for (const SurnameGroup& group : section.groups) {
      for (const FiledLine& line : group.lines) {
        db->index.persons.push_back(static_cast<int16_t>(line.entry + 1));
      }
    }
  }
  db->index.MarriedNameFlag = true;
  db->index.raw_key_codes = {1, 2, 3};  // surname, given names, birth date
}

}  // namespace torv::gedcom
