#include "index/name_text.h"

#include <algorithm>
#include <string_view>

#include "index/index_run.h"
#include "session/text_fields.h"

namespace torv {
namespace {

constexpr int kGivenNamesWidth = 30;

// Positions are 1-based, as in the name area.
class NameArea {
 public:
  NameArea() : text_(kNameAreaWidth, ' ') {}
  // Writes text from position w; nothing past the end of the area.
  void Write(int w, std::string_view text) {
    if (w < 1 || w > kNameAreaWidth) return;
    size_t count = std::min<size_t>(text.size(), kNameAreaWidth - w + 1);
    text_.replace(w - 1, count, text.substr(0, count));
  }
  // The first pair of blanks at or after w; one past the area when there is none.
  int BlankPair(int w) const {
    size_t found = text_.find("  ", static_cast<size_t>(std::max(w, 1) - 1));
    return found == std::string::npos ? kNameAreaWidth + 1 : static_cast<int>(found) + 1;
  }
  // Where a text that follows the one ending before the pair at or after w begins.
  int After(int w) const {
    int pair = BlankPair(w);
    return pair > 1 ? pair + 1 : pair;
  }
  void Capitals(int first, int last) {
    for (int i = std::max(first, 1); i <= std::min(last, kNameAreaWidth); ++i) {
      text_[i - 1] = UpperChar(text_[i - 1]);
    }
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

std::string Padded(std::string_view text, size_t width) {
  std::string padded(text.substr(0, std::min(text.size(), width)));
  padded.resize(width, ' ');
  return padded;
}

}  // namespace

std::string ComposeNameText(const NameRecord& person, const std::optional<std::string>& married,
                            NameForm form) {
  std::string own_surname = Padded(FieldText(person.surname), kSurnameAreaWidth);
  std::string shown_surname =
      Padded(married ? std::string_view(*married) : FieldText(person.surname), kSurnameAreaWidth);
  NameArea area;
  if (form.surname_first) {
    area.Write(1, shown_surname);
    int end = area.BlankPair(1);
    int w = 1;
    if (end > 1) {
      if (form.surname_capitals) area.Capitals(1, end - 1);
      area.Write(end, ",");
      w = end + 2;
    }
    area.Write(w, Padded(FieldText(person.given_names), kGivenNamesWidth));
    if (married) area.Write(area.After(w), own_surname);
  } else {
    area.Write(1, Padded(FieldText(person.given_names), kGivenNamesWidth));
    int w = area.After(1);
    if (married) {
      area.Write(w, own_surname);
      w = area.After(w);
    }
    area.Write(w, shown_surname);
    if (form.surname_capitals) area.Capitals(w, area.BlankPair(w) - 1);
  }
  return area.text();
}

DataStatus MarriedSurname(IndexRun& run, int person_number, const NameRecord& person,
                          std::optional<std::string>* surname) {
  surname->reset();
  bool wife_under_married_name = person.sex == 'F' && person.marriage > 0 &&
                                 (person.flags & 0x80) == 0 && run.files.MarriedNameFlag;
  if (!wife_under_married_name) return DataStatus::Ok();
  MiscMarriageRecord marriage;
  DataStatus read = ReadMarriageRecord(run.files, person.marriage, &marriage);
  if (!read.ok()) return read;
  int husband =
      marriage.first_spouse == person_number ? marriage.second_spouse : marriage.first_spouse;
  if (husband <= 0) return DataStatus::Ok();
  NameRecord husband_record;
  read = ReadNameRecord(run.files, husband, &husband_record);
  if (!read.ok()) return read;
  surname->emplace(FieldText(husband_record.surname));
  return DataStatus::Ok();
}

DataStatus ComposeName(IndexRun& run, int person_number, const NameRecord& person,
                       std::string* name) {
  std::optional<std::string> married;
  DataStatus read = MarriedSurname(run, person_number, person, &married);
  if (!read.ok()) return read;
  *name = ComposeNameText(
      person, married,
      {.surname_first = run.job.options.SF, .surname_capitals = run.job.options.SC});
  return DataStatus::Ok();
}

}  // namespace torv
