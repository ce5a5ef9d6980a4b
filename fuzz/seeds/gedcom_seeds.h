// Seeds of the GEDCOM importer's target: small trees written out here (dates of every form,
// character sets, loops, broken links) and the public sample trees cut down to a few dozen
// records around one person. Each is the text that follows the target's first "0 @I1@ INDI"
// line, behind the byte that chooses the report.
#pragma once

#include <string>

#include "fuzz/seeds/seed.h"
#include "platform/status.h"

namespace torv::fuzzing {

// data_folder holds royal92.ged and gramps-sample.ged.
Status GedcomImportSeeds(const std::string& data_folder, Seeds* seeds);

}  // namespace torv::fuzzing
