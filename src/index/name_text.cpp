#include "index/name_text.h"

#include <algorithm>
#include <string_view>

#include "index/index_run.h"
#include "session/text_fields.h"

namespace torv {
namespace {

// Positions are 1-based, as in the name area.
class NameArea {
 public:
  NameArea() { text_.fill(' '); }
  // Writes text from position w; nothing past the end of the area. The record's fields are
  // written whole, blanks included, so a shorter text before them leaves nothing behind.
  void Write(int w, std::string_view text) {
    if (w < 1 || w > kNameAreaWidth) return;
    size_t count = std::min<size_t>(text.size(), kNameAreaWidth - w + 1);
    std::copy_n(text.begin(), count, text_.begin() + (w - 1));
  }
  // The first pair of blanks at or after w; one past the area when there is none.
  int BlankPair(int w) const {
    for (int i = std::max(w, 1); i < kNameAreaWidth; ++i) {
      if (text_[i - 1] == ' ' && text_[i] == ' ') return i;
    }
    return kNameAreaWidth + 1;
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
  const NameText& text() const { return text_; }

 private:
  NameText text_;
};

}  // namespace

NameText ComposeNameText(const NameRecord& person, const std::optional<SurnameField>& married,
                         NameForm form) {
  std::string_view own_surname = FieldText(person.surname);
  std::string_view shown_surname = FieldText(married ? *married : person.surname);
  std::string_view given_names = FieldText(person.given_names);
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
    area.Write(w, given_names);
    if (married) area.Write(area.After(w), own_surname);
  } else {
    area.Write(1, given_names);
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

Status MarriedSurname(IndexRun& run, int person_number, const NameRecord& person,
                      std::optional<SurnameField>* surname) {
  surname->reset();
  bool wife_under_married_name = person.sex == 'F' && person.marriage > 0 &&
                                 (person.flags & 0x80) == 0 && run.files.MarriedNameFlag;
  if (!wife_under_married_name) return Status::Ok();
  MiscMarriageRecord marriage;
  Status read = ReadMarriageRecord(run.files, person.marriage, &marriage);
  if (!read.ok()) return read;
  int husband = OtherSpouse(marriage, person_number);
  if (husband <= 0) return Status::Ok();
  NameRecord husband_record;
  read = ReadNameRecord(run.files, husband, &husband_record);
  if (!read.ok()) return read;
  surname->emplace(husband_record.surname);
  return Status::Ok();
}

Status ComposeName(IndexRun& run, int person_number, const NameRecord& person, NameText* name,
                   std::optional<SurnameField>* married) {
  std::optional<SurnameField> surname;
  Status read = MarriedSurname(run, person_number, person, &surname);
  if (!read.ok()) return read;
  *name = ComposeNameText(person, surname,
                          {.surname_first = run.options.SF, .surname_capitals = run.options.SC});
  if (married != nullptr) *married = surname;
  return Status::Ok();
}

}  // namespace torv
