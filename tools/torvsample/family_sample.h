// The sample database: a subject with 56 known ancestors over six generations, married couples
// whose wives are indexed under their husbands' surnames (two keep their own), a few living
// relatives, dates with uncertainty marks, an INDEX sorted by surname, given names and birth
// date, the REFERENCE file of an Ancestor Report of 36 pages (with each wife's reference in her
// husband's entry as a spouse reference), and the subject's RELATIVE file.
#pragma once

#include "tools/dbwriter/database_writer.h"

namespace torv::sample {

dbwriter::Database FamilySample();

// Fills db.index with every person sorted by indexed surname (a wife's married one unless she
// keeps her own), given names and birth date, with the married-name flag and the sort keys name,
// name, birth date.
void SortIndexByName(dbwriter::Database& db);

}  // namespace torv::sample
