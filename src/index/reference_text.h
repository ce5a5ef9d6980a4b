// The text of one reference into the report, by report type: one or two numbers ("3-05", " 12",
// "(sp)3-05"), a family group with the person's role ("3-12 SF"), or an ancestor chart and the
// position on it ("4-10 #4"), with the relationship pair of the reference, from the record itself
// or from the RelationshipTable, and the record's chain to the next.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/database_files.h"
#include "index/relationship_label.h"
#include "session/report_types.h"

namespace torv {

struct IndexRun;

// The longest text of the numbered forms is 15 characters ("(sp)32768-32768", "32768-32768 SF"):
// every number is an int16.
inline constexpr size_t kLongestNumberedText = 16;

// One reference as the index shows it. A numbered form's text is written in place; a chart
// position's, which a huge ancestor number makes long, is held apart.
struct Reference {
  std::string_view text() const {
    return chart_text.empty() ? std::string_view(numbered.data(), numbered_length) : chart_text;
  }

  std::array<char, kLongestNumberedText> numbered;  // the first numbered_length are the text
  uint8_t numbered_length = 0;
  std::string chart_text;     // a chart position's text, never empty for one
  Relationship relationship;  // the pair it stands for
  int16_t chain = 0;          // the record's chain field: the next record, negated; 0 at the end
};

// The reference that a record of a report whose references have that form stands for, the pair
// as the record itself gives it.
Reference ReferenceOf(const ReferenceRecord& record, ReferenceForm form);
// The pair of a RID in the RelationshipTable; a RID outside the table has none (0, 0).
Relationship TableRelationship(const std::vector<int16_t>& table, int rid);

struct ReferenceRead {
  Status status = Status::Ok();  // the reader's refusal of the record; ok otherwise
  Reference reference = {};
};
// Reads reference record `record` of the run's report as ReferenceOf does, the pair taken from
// the RelationshipTable for the person with `rid` when the run's labels come from there (and for
// a family group always).
ReferenceRead ReadReference(const IndexRun& run, int32_t record, int rid);

}  // namespace torv
