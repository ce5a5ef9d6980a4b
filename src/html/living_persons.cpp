/*
 * Decides what of a person's given names a page shows, and whether the rest of the line must be
 * held back. ShowPerson asks MayBeLiving, which goes by the recorded death and the latest possible
 * birth date, and then applies the choice. The choices' words and notes come from one table.
 */
#include "html/living_persons.h"

#include <array>

#include "platform/enum_indexed_table.h"

namespace torv {
namespace {

struct LivingChoiceRow {
  LivingChoice choice;
  std::string_view word;
  std::string_view note;
};

constexpr std::array<LivingChoiceRow, 3> kChoices = {{
    {.choice = LivingChoice::kHide,
     .word = "hide",
     .note = "A person who may be living (no date of death, and born less than 100 years ago "
             "or at no known date) is shown as \u201cLiving\u201d, with the surname and the "
             "references only."},
    {.choice = LivingChoice::kInitials,
     .word = "initials",
     .note = "A person who may be living (no date of death, and born less than 100 years ago "
             "or at no known date) is shown with the initials of the given names, without "
             "dates or relationship."},
    {.choice = LivingChoice::kShow,
     .word = "show",
     .note = "Every person is shown in full, the living too."},
}};

// LivingChoiceWord and LivingChoiceNote use the enum's value as an index, so a row out of place
// would give the text of another choice.
static_assert(RowsInKeyOrder(kChoices, &LivingChoiceRow::choice),
              "the living choices stand in the order of LivingChoice");

// Bytes from 0x80 up do not count as punctuation, so the first byte of a letter such as "Å" ends
// the skipping in Initials.
bool IsAsciiPunctuation(unsigned char c) {
  return c < 0x80 && !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
}

// The first letter of each word with a full stop: "John William" is "J. W.". A word's opening
// punctuation ("(Jack)") is passed over; a letter of several bytes is taken whole.
std::string Initials(std::string_view names) {
  std::string initials;
  size_t i = 0;
  while (i < names.size()) {
    while (i < names.size() && names[i] == ' ') ++i;
    size_t word_end = names.find(' ', i);
    if (word_end == std::string_view::npos) word_end = names.size();
    size_t letter = i;
    while (letter < word_end && IsAsciiPunctuation(static_cast<unsigned char>(names[letter]))) {
      ++letter;
    }
    if (letter < word_end) {
      // Takes the continuation bytes (10xxxxxx) along: "Åke" starts with C3 85, and both bytes go
      // before the full stop.
      size_t end = letter + 1;
      while (end < word_end && (static_cast<unsigned char>(names[end]) & 0xC0) == 0x80) ++end;
      if (!initials.empty()) initials += ' ';
      initials.append(names.substr(letter, end - letter));
      initials += '.';
    }
    // A word of punctuation alone adds nothing, so names made only of such words give an empty
    // string.
    i = word_end;
  }
  return initials;
}

}  // namespace

std::string_view LivingChoiceWord(LivingChoice choice) {
  return kChoices.at(static_cast<size_t>(choice)).word;
}

std::optional<LivingChoice> LivingChoiceNamed(std::string_view word) {
  for (const LivingChoiceRow& row : kChoices) {
    if (row.word == word) return row.choice;
  }
  return std::nullopt;
}

std::string_view LivingChoiceNote(LivingChoice choice) {
  return kChoices.at(static_cast<size_t>(choice)).note;
}

bool MayBeLiving(const LifeDates& life, CalendarDay today) {
  if (life.died) return false;
  if (life.birth_year <= 0) return true;
  // The latest day the person can have been born on, a hundred years on.
  CalendarDay hundredth{life.birth_year + 100, life.birth_month > 0 ? life.birth_month : 12,
                        life.birth_day > 0 ? life.birth_day : 31};
  // Born in 1925 with no month or day, a person counts as born on 31 December: on 30 December 2025
  // they may be living, on 31 December 2025 no longer.
  return hundredth > today;
}

ShownPerson ShowPerson(LivingChoice choice, const LifeDates& life, std::string_view given_names,
                       CalendarDay today) {
  // Under `show` the flag is false even for someone who may be living, because callers read it as
  // the order to leave out dates and label.
  if (choice == LivingChoice::kShow || !MayBeLiving(life, today)) {
    return {.given_names = std::string(given_names), .living = false};
  }
  if (choice == LivingChoice::kInitials) {
    return {.given_names = Initials(given_names), .living = true};
  }
  return {.given_names = "Living", .living = true};
}

}  // namespace torv
