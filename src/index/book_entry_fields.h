// One person's entry as the book takes it: field by field, the texts the entry line shows for
// the columns the run shows (the name's parts, the RID, the sex code, the dates with their marks,
// the relationship label), every surname a wife shown under a married one bore, and every
// reference text in the order the line lists them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "datafiles/database_files.h"
#include "datafiles/spouse_marriages.h"
#include "entries/entry_sink.h"
#include "index/column_layout.h"
#include "index/name_text.h"
#include "index/relationship_label.h"
#include "settings/option_table.h"

namespace torv {

// The entry's fields without its references. `married`: the husband's surname she is shown
// under, if any; `relationship`: the pair of her first reference.
BookEntry BookEntryFields(const NameRecord& person, const std::optional<SurnameField>& married,
                          const ColumnLayout& columns, const DecodedOptions& options,
                          const Relationship& relationship);

// The surnames of a wife's further marriages, for one run. Every person's marriages are read
// from the MISC file at the first wife shown under a married surname and kept for the run; a run
// without one reads none.
class FurtherMarriages {
 public:
  // For a wife shown under her married surname: the other spouse's surname of every marriage
  // that names her, but the one her NAME record names, in record order. Fails when a reader
  // refused a record.
  Status AddSurnames(DatabaseFiles& files, int person_number, const NameRecord& person,
                     BookEntry& entry);

 private:
  std::optional<SpouseMarriages> marriages_;
};

// Adds a reference text as the text index shows it; "(sp)" at its start marks a spouse.
void AddBookReference(BookEntry& entry, std::string_view text);

// Whether an INDEX with these sort keys is in name order: its first key is the name.
bool IndexInNameOrder(const SortKeys& keys);

}  // namespace torv
