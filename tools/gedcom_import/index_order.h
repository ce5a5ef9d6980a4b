// The order of the INDEX that an import writes, decided here and nowhere else: the names as they
// are stored and shown (the PC character set read back as Unicode), a wife under her husband's
// surname unless she keeps her own, in the collation order of the collator's locale: surname,
// then given names (letters and accents), then case, then birth date, then the person number.
#pragma once

#include "tools/dbwriter/database_writer.h"
#include "tools/gedcom_import/name_collator.h"

namespace torv::gedcom {

// Fills db->index with every person of db in that order, with the married-name flag and the
// key codes of surname, given names and birth date.
void SortIndex(NameCollator& collator, dbwriter::Database* db);

}  // namespace torv::gedcom
