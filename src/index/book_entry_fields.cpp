#include "index/book_entry_fields.h"

#include <algorithm>

#include "index/date_text.h"
#include "index/index_columns.h"

namespace torv {
namespace {

DateMarking MarkingOf(uint8_t marks, DateMarkBits bits) {
  bool low = (marks & bits.low) != 0;
  bool high = (marks & bits.high) != 0;
  if (low && high) return DateMarking::kBoth;
  if (low) return DateMarking::kApproximate;
  return high ? DateMarking::kBounded : DateMarking::kNone;
}

// The date as its column shows it: the whole date, or with OY only its year.
EntryDate DateField(int16_t year, int16_t month_day, uint8_t marks, DateMarkBits bits,
                    bool year_only) {
  return {.year = year,
          .month_day = year_only ? int16_t{0} : month_day,
          .marking = MarkingOf(marks, bits)};
}

bool Shows(const ColumnLayout& columns, IndexColumn column) {
  return std::find(columns.order.begin(), columns.order.end(), column) != columns.order.end();
}

// A longer chain is damage: no one marries that often, and the bound keeps what a damaged file
// costs in proportion to its persons.
constexpr size_t kMostMarriages = 100;

// The husbands' surnames of her marriages after the first, along her chain, which ends at a
// link of 0 or to a marriage met before.
Status FurtherMarriedSurnames(DatabaseFiles& files, int person_number, int first_marriage,
                              std::vector<std::string>* surnames) {
  std::vector<int> met = {first_marriage};
  MiscMarriageRecord record;
  if (Status read = ReadMarriageRecord(files, first_marriage, &record); !read.ok()) return read;
  while (met.size() < kMostMarriages) {
    bool first = record.first_spouse == person_number;
    int next = first ? record.first_spouse_next : record.second_spouse_next;
    if (next <= 0 || std::find(met.begin(), met.end(), next) != met.end()) break;
    met.push_back(next);
    if (Status read = ReadMarriageRecord(files, next, &record); !read.ok()) return read;
    int husband = record.first_spouse == person_number ? record.second_spouse : record.first_spouse;
    if (husband <= 0) continue;
    NameRecord husband_record;
    if (Status read = ReadNameRecord(files, husband, &husband_record); !read.ok()) return read;
    surnames->emplace_back(FieldText(husband_record.surname));
  }
  return Status::Ok();
}

}  // namespace

BookEntry BookEntryFields(const NameRecord& person, const std::optional<SurnameField>& married,
                          const ColumnLayout& columns, const DecodedOptions& options,
                          const Relationship& relationship) {
  BookEntry entry;
  entry.surname = std::string(FieldText(married ? *married : person.surname));
  entry.given_names = std::string(FieldText(person.given_names));
  if (married) {
    entry.birth_surname = std::string(FieldText(person.surname));
    entry.married_surnames.push_back(entry.surname);
  }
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

Status AddFurtherMarriedSurnames(DatabaseFiles& files, int person_number, const NameRecord& person,
                                 BookEntry& entry) {
  if (!entry.birth_surname) return Status::Ok();
  return FurtherMarriedSurnames(files, person_number, person.marriage, &entry.married_surnames);
}

void AddBookReference(BookEntry& entry, std::string_view text) {
  entry.references.push_back({std::string(text), text.starts_with("(sp)")});
}

bool IndexInNameOrder(const SortKeys& keys) {
  if (keys.count < 1) return false;
  const IndexColumnRow* first = ColumnOfSortCode(keys.codes[1]);
  return first != nullptr && first->column == IndexColumn::kName;
}

}  // namespace torv
