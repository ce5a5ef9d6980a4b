#include "index/index_entry.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "index/book_entry_fields.h"
#include "index/index_columns.h"
#include "index/name_text.h"
#include "index/reference_text.h"
#include "session/text_fields.h"

namespace torv {
namespace {

constexpr std::string_view kOtherReferences = "Other REF:";
constexpr int kOtherReferencesPosition = 5;

// Writes text from `position`, leaving out whatever would pass `last`.
void PutWithin(LineText& line, int position, std::string_view text, int last) {
  int room = last - position + 1;
  if (room <= 0) return;
  line.Put(position, text.substr(0, std::min<size_t>(text.size(), room)));
}

// The last `count` characters of text (all of it when shorter; none for a count below 1).
std::string_view Tail(std::string_view text, int count) {
  if (count <= 0) return {};
  return text.size() > static_cast<size_t>(count) ? text.substr(text.size() - count) : text;
}

int FirstReference(const DatabaseFiles& files, int person) {
  if (person < 0 || person >= static_cast<int>(files.FirstReferenceTable.size())) return 0;
  return files.FirstReferenceTable[person];
}

class EntryLine {
 public:
  EntryLine(IndexRun& run, const NameRecord& person)
      : run_(run),
        line_(run.line),
        options_(run.options),
        person_(person),
        name_width_(run.fit().name_width) {
    int width = std::min(run.fit().text_width, kLineTextLength);
    reference_start_ = width - run_.ReferenceWidth;
  }

  // The columns are composed in place, over the blanks the line holds between entries.
  void PlaceColumns(const NameText& name) {
    // The columns end before the label, or before the reference column without one.
    ColumnArea area(line_.Positions(), (options_.RL ? run_.RelationColumn : reference_start_) - 1);
    std::string_view name_text = FieldText(name);
    for (const PlacedColumn& column : run_.entry_columns.shown()) {
      column.row->place(
          {area, column.start, column.width, person_, name_text, options_, name_width_});
    }
  }

  void PutLabel(const Relationship& relationship) {
    if (!options_.RL) return;
    PutWithin(line_, run_.RelationColumn,
              run_.labels.Of(relationship, static_cast<char>(person_.sex), options_.RR),
              reference_start_ - 1);
  }

  // The first reference ends at the line's last position but one, right-aligned in its column.
  // A text longer than the column may take the blanks before it, keeping one blank after
  // whatever stands there.
  void PutFirstReference(std::string_view text) {
    int column_width = run_.ReferenceWidth;
    int last = reference_start_ + column_width - 1;
    int length = static_cast<int>(text.size());
    if (length <= column_width) {  // over the column's blanks
      line_.Put(last + 1 - length, text);
      return;
    }
    int free_from = reference_start_;
    while (free_from > 1 && line_.At(free_from - 1) == ' ') --free_from;
    if (free_from > 1) ++free_from;  // one blank after what stands before
    int start = std::max(last + 1 - length, free_from);
    line_.Put(start, Tail(text, last - start + 1));
  }

 private:
  IndexRun& run_;
  LineText& line_;
  const DecodedOptions& options_;
  const NameRecord& person_;
  const int name_width_;  // the fitted NW
  int reference_start_ = 0;
};

constexpr int kOtherReferencesEnd =
    kOtherReferencesPosition + static_cast<int>(kOtherReferences.size()) - 1;
// A continuation line keeps a blank at its start, so that it never reads as an entry's name.
constexpr int kEarliestContinuation = 2;

// Where a reference starts on a continuation line that holds none yet: at position 17, or, when it
// does not fit from there, as far left as it must to stand whole, but not over "Other REF:" and
// the blank after it. Only a text wider than the whole line is cut (keeping its last characters).
int FreshLineStart(int text_length, int last, bool other_references_line) {
  if (kContinuationStart + text_length - 1 <= last) return kContinuationStart;
  int earliest = other_references_line ? kOtherReferencesEnd + 2 : kEarliestContinuation;
  return std::max(earliest, last + 1 - text_length);
}

// The continuation lines: "Other REF:" on the first, the references from position 17 on, a
// comma after each but the last; a reference that does not fit starts a new line. Each
// reference also goes to the book's fields when there are any. Fails when a reader refused a
// record.
IndexStep PrintOtherReferences(IndexRun& run, int rid, int16_t chain, BookEntry* fields) {
  int width = std::min(run.fit().text_width, kLineTextLength);
  PutWithin(run.line, kOtherReferencesPosition, kOtherReferences, width);
  bool other_references_line = true;
  bool line_holds_one = false;
  int q = kContinuationStart;
  auto next_line = [&](int length) {
    other_references_line = line_holds_one = false;
    q = kContinuationStart;
    return run.PrintLine(length);
  };
  while (chain < 0) {
    int32_t record = -int32_t{chain};
    if (line_holds_one) {
      PutWithin(run.line, q, ",", width);
      q += 2;
    }
    ReferenceRead read = ReadReference(run, record, rid);
    if (!read.status.ok()) return {.read = read.status};
    std::string_view text = read.reference.text();
    int n = static_cast<int>(text.size());
    chain = read.reference.chain;
    ++run.references_printed;
    if (fields != nullptr) AddBookReference(*fields, text);
    if (line_holds_one && q + n + 1 > width) {
      PrintAnswer answer = next_line(std::min(q, width));
      if (answer == PrintAnswer::kGivenUp) return {.answer = answer};
    }
    // A reference that a comma follows ends two positions before the line's end, the last one
    // position before it.
    int last = chain < 0 ? width - 2 : width - 1;
    int start = line_holds_one ? q : FreshLineStart(n, last, other_references_line);
    if (!line_holds_one && other_references_line && start + n - 1 > last &&
        kEarliestContinuation + n - 1 <= last) {
      // Too long even after "Other REF:", but not for a line of its own.
      PrintAnswer answer = next_line(std::min(kOtherReferencesEnd, width));
      if (answer == PrintAnswer::kGivenUp) return {.answer = answer};
      start = FreshLineStart(n, last, false);
    }
    int shown = std::clamp(last - start + 1, 0, n);
    PutWithin(run.line, start, Tail(text, shown), last);
    q = start + shown;
    line_holds_one = true;
  }
  return {.answer = run.PrintLine(std::min(q, width))};
}

}  // namespace

IndexStep ComposeEntry(IndexRun& run, int person) {
  NameRecord record;
  Status read = ReadNameRecord(run.files, person, &record);
  if (!read.ok()) return {.read = read};
  NameText name;
  std::optional<SurnameField> married;
  read = ComposeName(run, person, record, &name, &married);
  if (!read.ok()) return {.read = read};
  EntryLine line(run, record);
  line.PlaceColumns(name);

  ReferenceRead first = ReadReference(run, FirstReference(run.files, person), record.RID);
  if (!first.status.ok()) return {.read = first.status};
  const Reference& reference = first.reference;
  ++run.persons_printed;
  ++run.references_printed;
  line.PutLabel(reference.relationship);
  line.PutFirstReference(reference.text());
  IndexStep step{.answer = run.PrintLine(std::min(run.fit().text_width, kLineTextLength))};
  if (step.answer == PrintAnswer::kGivenUp) return step;
  // The book's fields are made only for a writer that takes them.
  std::optional<BookEntry> fields;
  if (run.job.TakesEntries()) {
    fields = BookEntryFields(record, married, run.columns, run.options, reference.relationship);
    read = run.further_marriages.AddSurnames(run.files, person, record, *fields);
    if (!read.ok()) return {.read = read};
    AddBookReference(*fields, reference.text());
  }
  if (reference.chain < 0) {
    step = PrintOtherReferences(run, record.RID, reference.chain, fields ? &*fields : nullptr);
    if (!step.GoesOn()) return step;
  }
  if (fields) step.answer = run.job.PrintEntry(std::move(*fields));
  return step;
}

}  // namespace torv
