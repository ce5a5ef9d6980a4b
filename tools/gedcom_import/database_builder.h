// Turns a family tree into the suite's database: one NAME record per person (person number =
// place in the file), one MISC marriage record per family with a spouse, and an INDEX of every
// person in the order of index_order.h.
//
// Choices:
// - RID: the number in a person's xref ("@I02@" gives 2) when the xref is a letter prefix and
//   digits, the number lies in 1 to the person count and no earlier person has it; every other
//   person gets the lowest free number, in file order. The RIDs are thus exactly 1 to the count,
//   which the relationship table needs.
// - Marriages: the husband is the first spouse, the wife the second; each person's NAME record
//   points to the first family in which the person is a spouse.
// - A wife whose first husband has no surname keeps her own (the no-married-name flag), so she
//   is not indexed under a blank.
// - Date marks: an approximate date ("?") sets the low mark bit, a bounded one (BEF, AFT: "!")
//   the high bit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "filing/filed_index.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/gedcom_import/family_tree.h"

namespace torv::gedcom {

// Fills db's persons, marriages and index from tree, as ParseFamilyTree gives it (at most
// kMostPersons persons and kMostFamilies families); the caller sets the stamp.
void BuildDatabase(const FamilyTree& tree, const IndexFiler& filer, dbwriter::Database* db,
                   std::vector<std::string>* notes);

// The RID of each person, as BuildDatabase stores it (persons in file order).
std::vector<int16_t> AssignRIDs(const FamilyTree& tree);

// The stamp every file of one import carries: drawn from the GEDCOM text, so a second import of
// the same file (for another report) matches the first.
dbwriter::Stamp StampOf(std::string_view gedcom_text);

}  // namespace torv::gedcom
