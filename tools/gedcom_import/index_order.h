// The order of the INDEX that an import writes, decided here and nowhere else: the names as they
// are stored and shown (the PC character set read back as Unicode), a wife under her husband's
// surname unless she keeps her own, filed as the book files them (filing/filed_index.h), so that
// the text index and the book agree: surname, given names, birth date, then the person number,
// word by word or letter by letter, Mc as Mac and particles after the name as the choice says.
#pragma once

#include "filing/filed_index.h"
#include "tools/dbwriter/database_writer.h"

namespace torv::gedcom {

// Fills db->index with every person of db in that order, with the married-name flag and the
// key codes of surname, given names and birth date.
void SortIndex(const IndexFiler& filer, dbwriter::Database* db);

}  // namespace torv::gedcom
