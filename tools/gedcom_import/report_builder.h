// The REFERENCE file of one report about a subject, and the subject's RELATIVE file.
//
// - Ancestor Report (type 1): one reference per ancestor number (subject 1, the father of n is
//   2n, the mother 2n + 1), in number order; first number = the ancestor number, second number =
//   the report page (kEntriesPerPage entries a page); relationship (-g, -g). Ancestor numbers
//   must fit 16 bits, so the report ends at generation 14.
// - Descendant Report (type 2): the subject and the descendants, generation by generation, each
//   once (where first reached) and numbered in that order; each entry is followed by the
//   person's spouses as spouse references (first number = minus the descendant's number);
//   second number = the page; relationship (0, g) for a descendant, none for another spouse.
// - Ancestor CHARTs (type 4): one reference per ancestor number, so an ancestor reached through
//   several lines gets each chart place; in chart order (charts of four generations, one chart
//   a page). The numbers must be exact in double precision, so the charts end at generation 52.
//
// A report keeps whole generations: when the next generation would bring the references past
// kMostReferences, the report ends before it and a note says so.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/dbwriter/database_writer.h"
#include "tools/gedcom_import/family_tree.h"

namespace torv::gedcom {

enum class ReportKind { kAncestorReport, kDescendantReport, kAncestorCharts };

// Every link of a reference chain must name its record (up to 32,767) in a 16-bit field.
inline constexpr int kMostReferences = 32765;
inline constexpr int kEntriesPerPage = 4;
inline constexpr int kLastReportGeneration = 14;
inline constexpr int kLastChartGeneration = 52;
// Generations of the RELATIVE file stay within the relationship table's packed range.
inline constexpr int kLastRelativeGeneration = 127;

// Fills reference with the report about subject (an index into tree.individuals); persons are
// numbered by their place in the file, from 1.
void BuildReport(const FamilyTree& tree, int subject, ReportKind kind,
                 dbwriter::ReferenceFileSpec* reference, std::vector<std::string>* notes);

// One line per common ancestor (the subject first, then the ancestors generation by generation,
// each once): its first group holds the ancestor, the next ones the ancestor's descendants by
// generation who stand in no earlier line and are not direct ancestors. rids[p] is person p's
// RID.
void BuildRelativeFile(const FamilyTree& tree, int subject, const std::vector<int16_t>& rids,
                       dbwriter::RelativeFileSpec* relative, std::vector<std::string>* notes);

}  // namespace torv::gedcom
