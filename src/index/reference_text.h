// The text of one reference into the report, by report type: one or two numbers ("3-05", " 12",
// "(sp)3-05"), a family group with the person's role ("3-12 SF"), or an ancestor chart and the
// position on it ("4-10 #4"). ReferenceText also yields the relationship pair of the reference,
// from the record itself or from the RelationshipTable.
#pragma once

#include <cstdint>
#include <string>

#include "datafiles/database_files.h"
#include "index/relationship_label.h"
#include "session/report_types.h"

namespace torv {

struct IndexRun;

// The text of a record of a report whose references have that form.
std::string ReferenceTextOf(const ReferenceRecord& record, ReferenceForm form);
// The pair that a record stands for when the labels come from the REFERENCE file.
Relationship RecordRelationship(const ReferenceRecord& record, ReferenceForm form);
// The pair of a RID in the RelationshipTable; a RID outside the table has none (0, 0).
Relationship TableRelationship(const std::vector<int16_t>& table, int rid);

// Reads reference record |record|, leaves its text in run.reference_text, sets run.relationship
// for the person with `rid`, and returns the text's length in *length and the record's chain
// field in *chain. Fails when the reader refused the record.
Status ReferenceText(IndexRun& run, int32_t record, int rid, int* length, int16_t* chain);

}  // namespace torv
