#include "index/book_entry_fields.h"

#include <algorithm>

#include "index/date_text.h"
#include "index/index_columns.h"

namespace torv {
namespace {

// The date as its column shows it: the whole date, or with OY only its year, then its mark.
std::string DateField(int16_t year, int16_t month_day, uint8_t marks, DateMarkBits bits,
                      bool year_only) {
  std::string date = FormatDate(year, month_day);
  if (year_only) date = date.substr(kDateWidth - 4);
  return date + DateMark(marks, bits);
}

bool Shows(const ColumnLayout& columns, IndexColumn column) {
  return std::find(columns.order.begin(), columns.order.end(), column) != columns.order.end();
}

}  // namespace

BookEntry BookEntryFields(const NameRecord& person, const std::optional<SurnameField>& married,
                          const ColumnLayout& columns, const DecodedOptions& options,
                          const Relationship& relationship) {
  BookEntry entry;
  entry.surname = std::string(FieldText(married ? *married : person.surname));
  entry.given_names = std::string(FieldText(person.given_names));
  if (married) entry.birth_surname = std::string(FieldText(person.surname));
  if (Shows(columns, IndexColumn::kRID)) entry.rid = std::to_string(person.RID);
  if (Shows(columns, IndexColumn::kSex)) entry.sex = std::string(1, static_cast<char>(person.sex));
  if (Shows(columns, IndexColumn::kBirthDate)) {
    entry.birth = DateField(person.birth_year, person.birth_month_day, person.date_marks,
                            kBirthMark, options.OY);
  }
  if (Shows(columns, IndexColumn::kDeathDate)) {
    entry.death = DateField(person.death_year, person.death_month_day, person.date_marks,
                            kDeathMark, options.OY);
  }
  if (options.RL) {
    entry.label = RelationshipLabel(relationship.AncestorGeneration, relationship.PersonGeneration,
                                    static_cast<char>(person.sex), options.RR);
  }
  entry.filing_birth_year = person.birth_year;
  entry.filing_birth_month_day = person.birth_month_day;
  entry.filing_rid = person.RID;
  entry.died = (person.death_year > 0 && person.death_year < 9999) || person.death_month_day > 0;
  return entry;
}

void AddBookReference(BookEntry& entry, const std::string& text) {
  entry.references.push_back({text, text.starts_with("(sp)")});
}

bool IndexInNameOrder(const SortKeys& keys) {
  if (keys.count < 1) return false;
  const IndexColumnRow* first = ColumnOfSortCode(keys.codes[1]);
  return first != nullptr && first->column == IndexColumn::kName;
}

}  // namespace torv
