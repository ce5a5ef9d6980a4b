// The text of one reference into the report, by report type: one or two numbers ("3-05", " 12",
// "(sp)3-05"), a family group with the person's role ("3-12 SF"), or an ancestor chart and the
// position on it ("4-10 #4"), with the relationship pair of the reference, from the record itself
// or from the RelationshipTable, and the record's chain to the next.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datafiles/database_files.h"
#include "index/relationship_label.h"
#include "session/report_types.h"

namespace torv {

struct IndexRun;

// One reference as the index shows it.
struct Reference {
  std::string text;
  Relationship relationship;  // the pair it stands for
  int16_t chain = 0;          // the record's chain field: the next record, negated; 0 at the end
};

// The reference that a record of a report whose references have that form stands for, the pair
// as the record itself gives it.
Reference ReferenceOf(const ReferenceRecord& record, ReferenceForm form);
// The pair of a RID in the RelationshipTable; a RID outside the table has none (0, 0).
Relationship TableRelationship(const std::vector<int16_t>& table, int rid);

struct ReferenceRead {
  Status status;  // the reader's refusal of the record; ok otherwise
  Reference reference;
};
// Reads reference record `record` of the run's report as ReferenceOf does, the pair taken from
// the RelationshipTable for the person with `rid` when the run's labels come from there (and for
// a family group always).
ReferenceRead ReadReference(const IndexRun& run, int32_t record, int rid);

}  // namespace torv
