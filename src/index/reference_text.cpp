#include "index/reference_text.h"

#include <array>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "datafiles/relationship_table.h"
#include "index/chart_reference.h"
#include "index/decimal_digits.h"
#include "index/index_run.h"

namespace torv {
namespace {

// A family group member's role, by the role code of the record.
constexpr std::array<std::string_view, 8> kRoleLetters = {"*", "F",  "M",  "C",
                                                          "S", "SF", "SM", "CS"};

// The longest text of the numbered forms: "(sp)32768-32768", "32768-32768 SF".
constexpr size_t kLongestNumberedText = 16;

// Writes a numbered form's text from the start of a buffer of kLongestNumberedText characters.
class NumberedWriter {
 public:
  explicit NumberedWriter(char* out) : start_(out), end_(out) {}

  void Char(char c) { *end_++ = c; }
  void Text(std::string_view text) { end_ = std::copy(text.begin(), text.end(), end_); }
  // The decimal digits of |n| (at most five of an int16), at least min_digits of them (5 with 2
  // gives 05).
  void Digits(int32_t n, int min_digits = 1) {
    char digits[10];
    char* first = DigitsBefore(std::end(digits), Magnitude(n));
    for (int count = static_cast<int>(std::end(digits) - first); count < min_digits; ++count) {
      *--first = '0';
    }
    end_ = std::copy(first, std::end(digits), end_);
  }
  size_t length() const { return static_cast<size_t>(end_ - start_); }

 private:
  char* start_;
  char* end_;
};

void WriteNumbered(const ReferenceRecord& record, bool descendant_chart, NumberedWriter& text) {
  int32_t first = record.first_number;
  if (descendant_chart) first = record.first_number < 0 ? -int32_t{record.offset4} : record.offset4;
  int32_t second = record.second_number;
  if (first == 0 && !descendant_chart) {
    text.Char(second >= -9 ? ' ' : '-');
    text.Digits(second, second >= -9 ? 2 : 1);
    return;
  }
  if (first < 0) text.Text("(sp)");
  text.Digits(first);
  text.Char('-');
  text.Digits(second, 2);
}

void WriteFamilyGroup(const ReferenceRecord& record, NumberedWriter& text) {
  int32_t first = record.first_number;
  int32_t second = record.second_number;
  if (second == 0) {
    second = first;
    first = 0;
  }
  if (first != 0) {
    text.Digits(first);
    text.Char('-');
  }
  text.Digits(second);
  if (record.offset2 >= 0 && record.offset2 < static_cast<int>(kRoleLetters.size())) {
    text.Char(' ');
    text.Text(kRoleLetters[record.offset2]);
  }
}

// The text of a record of a numbered form (any but the chart position) at `out`, which holds
// kLongestNumberedText characters; returns its length.
size_t WriteNumberedText(const ReferenceRecord& record, ReferenceForm form, char* out) {
  NumberedWriter text(out);
  if (form == ReferenceForm::kFamilyGroup) {
    WriteFamilyGroup(record, text);
  } else {
    WriteNumbered(record, form == ReferenceForm::kDescendantChart, text);
  }
  return text.length();
}

}  // namespace

Reference ReferenceOf(const ReferenceRecord& record, ReferenceForm form) {
  Reference reference;
  reference.chain = record.chain;
  if (form == ReferenceForm::kChartPosition) {
    ChartReference chart = ChartReferenceOf(record.ancestor_number);
    reference.text = std::move(chart.text);
    reference.relationship = {-chart.generation, -chart.generation};
    return reference;
  }
  char text[kLongestNumberedText];
  reference.text.assign(text, WriteNumberedText(record, form, text));
  reference.relationship = {record.offset2, record.offset4};
  return reference;
}

Relationship TableRelationship(const std::vector<int16_t>& table, int rid) {
  if (rid < 0 || rid >= static_cast<int>(table.size())) return {};
  Relationship pair;
  UnpackRelationship(table[rid], &pair.AncestorGeneration, &pair.PersonGeneration);
  return pair;
}

ReferenceRead ReadReference(const IndexRun& run, int32_t record, int rid) {
  ReferenceRead read;
  ReferenceRecord fields;
  read.status = ReadReferenceRecord(run.files, run.report, record, &fields);
  if (!read.status.ok()) return read;
  ReferenceForm form = run.type.reference_form;
  read.reference = ReferenceOf(fields, form);
  if (run.RelationshipsFromTable || form == ReferenceForm::kFamilyGroup) {
    read.reference.relationship = TableRelationship(run.files.RelationshipTable, rid);
  }
  return read;
}

}  // namespace torv
