/*
 * Builds one person's entry for the book in steps that share the BookEntry. BookEntryFields fills
 * the fields and, for a wife shown under a married surname, sets the birth surname; AddSurnames
 * takes that as its sign to act and appends the surnames from her other marriages, so it must come
 * second. AddBookReference appends the reference texts. A failed read is passed on as a Status.
 */
#include "index/book_entry_fields.h"

#include <algorithm>
#include <utility>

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
  // Taken from the record whatever the columns and OY leave out, so these keep the whole birth
  // date even when the line shows only a year.
  entry.filing_birth_year = person.birth_year;
  entry.filing_birth_month_day = person.birth_month_day;
  entry.filing_rid = person.RID;
  // One known part is enough, whether or not the death date is shown: year 0 with month_day 1205
  // counts, year 9999 with month_day 0 does not.
  entry.died = (person.death_year > 0 && person.death_year < 9999) || person.death_month_day > 0;
  return entry;
}

Status FurtherMarriages::AddSurnames(DatabaseFiles& files, int person_number,
                                     const NameRecord& person, BookEntry& entry) {
  if (!entry.birth_surname) return Status::Ok();
  // Set only after a read that succeeded, so after a failure the next call tries again.
  if (!marriages_) {
    SpouseMarriages read_marriages;
    if (Status read = SpouseMarriages::Read(files, &read_marriages); !read.ok()) return read;
    marriages_ = std::move(read_marriages);
  }
  for (int16_t marriage : marriages_->Of(person_number)) {
    if (marriage == person.marriage) continue;  // her first, whose surname she is shown under
    MiscMarriageRecord record;
    if (Status read = ReadMarriageRecord(files, marriage, &record); !read.ok()) return read;
    int husband = OtherSpouse(record, person_number);
    // A number of 0 or below names no spouse, so there is no NAME record to read.
    if (husband <= 0) continue;
    NameRecord husband_record;
    if (Status read = ReadNameRecord(files, husband, &husband_record); !read.ok()) return read;
    entry.married_surnames.emplace_back(FieldText(husband_record.surname));
  }
  return Status::Ok();
}

// The text is kept whole, mark included. The test looks at the very start, so a leading blank
// would leave the reference unmarked.
void AddBookReference(BookEntry& entry, std::string_view text) {
  entry.references.push_back({std::string(text), text.starts_with("(sp)")});
}

bool IndexInNameOrder(const SortKeys& keys) {
  // The keys count from 1, so codes[1] is the first. Codes 1 and 2 both belong to the name column;
  // the keys 3, 1 put the birth date first and give false.
  if (keys.count < 1) return false;
  const IndexColumnRow* first = ColumnOfSortCode(keys.codes[1]);
  return first != nullptr && first->column == IndexColumn::kName;
}

}  // namespace torv
