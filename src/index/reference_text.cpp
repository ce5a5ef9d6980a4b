#include "index/reference_text.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "datafiles/relationship_table.h"
#include "index/chart_reference.h"
#include "index/index_run.h"
#include "session/text_fields.h"

namespace torv {
namespace {

// A family group member's role, by the role code of the record.
constexpr std::array<std::string_view, 8> kRoleLetters = {"*", "F",  "M",  "C",
                                                          "S", "SF", "SM", "CS"};

// Appends the decimal digits of |n|, at least min_digits of them (5 with 2 gives 05).
void AppendDigits(std::string& text, int64_t n, std::ptrdiff_t min_digits = 1) {
  uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  char digits[20];
  char* end = std::to_chars(std::begin(digits), std::end(digits), magnitude).ptr;
  if (end - digits < min_digits) text.append(static_cast<size_t>(min_digits - (end - digits)), '0');
  text.append(digits, end);
}

std::string NumberedText(const ReferenceRecord& record, bool descendant_chart) {
  int64_t first = record.first_number;
  if (descendant_chart) first = record.first_number < 0 ? -int64_t{record.offset4} : record.offset4;
  int64_t second = record.second_number;
  std::string text;
  if (first == 0 && !descendant_chart) {
    text += second >= -9 ? ' ' : '-';
    AppendDigits(text, second, second >= -9 ? 2 : 1);
    return text;
  }
  if (first < 0) text += "(sp)";
  AppendDigits(text, first);
  text += '-';
  AppendDigits(text, second, 2);
  return text;
}

std::string FamilyGroupText(const ReferenceRecord& record) {
  int64_t first = record.first_number;
  int64_t second = record.second_number;
  if (second == 0) {
    second = first;
    first = 0;
  }
  std::string text;
  if (first != 0) {
    AppendDigits(text, first);
    text += '-';
  }
  AppendDigits(text, second);
  if (record.offset2 >= 0 && record.offset2 < static_cast<int>(kRoleLetters.size())) {
    text += ' ';
    text += kRoleLetters[record.offset2];
  }
  return text;
}

}  // namespace

std::string ReferenceTextOf(const ReferenceRecord& record, ReferenceForm form) {
  switch (form) {
    case ReferenceForm::kChartPosition:
      return ChartReferenceOf(record.ancestor_number).text;
    case ReferenceForm::kFamilyGroup:
      return FamilyGroupText(record);
    case ReferenceForm::kDescendantChart:
      return NumberedText(record, true);
    case ReferenceForm::kNumbers:
      break;
  }
  return NumberedText(record, false);
}

Relationship RecordRelationship(const ReferenceRecord& record, ReferenceForm form) {
  if (form == ReferenceForm::kChartPosition) {
    int g = ChartReferenceOf(record.ancestor_number).generation;
    return {-g, -g};
  }
  return {record.offset2, record.offset4};
}

Relationship TableRelationship(const std::vector<int16_t>& table, int rid) {
  if (rid < 0 || rid >= static_cast<int>(table.size())) return {};
  Relationship pair;
  UnpackRelationship(table[rid], &pair.AncestorGeneration,
                     &pair.PersonGeneration);
  return pair;
}

Status ReferenceText(IndexRun& run, int32_t record, int rid, int* length, int16_t* chain) {
  ReferenceRecord read;
  Status status = ReadReferenceRecord(run.files, run.report, record, &read);
  if (!status.ok()) return status;
  ReferenceForm form = run.type.reference_form;
  run.reference_text = ReferenceTextOf(read, form);
  RightAlignInto(run.ReferenceColumn, run.reference_text);
  bool from_table = run.RelationshipsFromTable || form == ReferenceForm::kFamilyGroup;
  run.relationship =
      from_table ? TableRelationship(run.files.RelationshipTable, rid) : RecordRelationship(read, form);
  *length = static_cast<int>(run.reference_text.size());
  *chain = read.chain;
  return Status::Ok();
}

}  // namespace torv
