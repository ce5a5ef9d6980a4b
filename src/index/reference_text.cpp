#include "index/reference_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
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

// The longest texts: the spouse's numbers of a descendant chart, a family group's both numbers
// and role; every number an int16 of at most five digits.
static_assert(kLongestNumberedText >= std::string_view("(sp)32768-32768").size());
static_assert(kLongestNumberedText >= std::string_view("32768-32768 SF").size());

// Writes a numbered form's text from the start of its buffer, which holds the longest one: the
// forms below write at most that many characters, so no write is checked.
class NumberedWriter {
 public:
  explicit NumberedWriter(std::span<char, kLongestNumberedText> out)
      : start_(out.data()), end_(out.data()) {}

  void Char(char c) { *end_++ = c; }
  void Text(std::string_view text) { end_ = std::copy(text.begin(), text.end(), end_); }
  // The decimal digits of |n| (at most five of an int16), at least min_digits of them (5 with 2
  // gives 05).
  void Digits(int32_t n, int min_digits = 1) {
    std::array<char, kMostDigits> digits;
    char* first = DigitsAtEnd(std::span(digits), Magnitude(n));
    for (int count = static_cast<int>(digits.data() + digits.size() - first); count < min_digits;
         ++count) {
      *--first = '0';
    }
    end_ = std::copy(first, digits.data() + digits.size(), end_);
  }
  size_t length() const { return static_cast<size_t>(end_ - start_); }

 private:
  char* start_;
  char* end_;
};

void WriteNumbered(const ReferenceRecord& record, bool descendant_chart, NumberedWriter& text) {
  int32_t first = record.first_number;
  // A descendant chart prints offset4, and first_number lends only its sign: -3 with offset4 12
  // and second number 5 gives "(sp)12-05".
  if (descendant_chart) first = record.first_number < 0 ? -int32_t{record.offset4} : record.offset4;
  int32_t second = record.second_number;
  // With no first number the second stands alone, filling at least three positions: 5 gives " 05"
  // and -12 gives "-12". A minus appears only below -9.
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
  // A lone first number moves to second place, which drops the dash: 12 and 0 with role code 1
  // give "12 F", while 12 and 3 give "12-3 F".
  if (second == 0) {
    second = first;
    first = 0;
  }
  if (first != 0) {
    text.Digits(first);
    text.Char('-');
  }
  text.Digits(second);
  // A role code outside the table adds nothing, and the text ends with the number.
  if (record.offset2 >= 0 && record.offset2 < static_cast<int>(kRoleLetters.size())) {
    text.Char(' ');
    text.Text(kRoleLetters[record.offset2]);
  }
}

// The text of a record of a numbered form (any but the chart position) at `out`; returns its
// length.
size_t WriteNumberedText(const ReferenceRecord& record, ReferenceForm form,
                         std::span<char, kLongestNumberedText> out) {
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
    reference.chart_text = std::move(chart.text);
    reference.relationship = {-chart.generation, -chart.generation};
    return reference;
  }
  reference.numbered_length =
      static_cast<uint8_t>(WriteNumberedText(record, form, reference.numbered));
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
  ReferenceRecord fields;
  Status status = ReadReferenceRecord(run.files, run.report, record, &fields);
  if (!status.ok()) return {.status = std::move(status)};
  ReferenceForm form = run.type.reference_form;
  ReferenceRead read{.reference = ReferenceOf(fields, form)};
  if (run.RelationshipsFromTable || form == ReferenceForm::kFamilyGroup) {
    read.reference.relationship = TableRelationship(run.files.RelationshipTable, rid);
  }
  return read;
}

}  // namespace torv
