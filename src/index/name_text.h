// The name text of an index entry, 65 characters: surname first ("MILLER, Anna Maria") or last
// ("Anna Maria MILLER"), the leading or last surname optionally in capitals, and a wife shown
// under her husband's surname with her own after her given names ("BAKER, Anna Maria Miller").
#pragma once

#include <array>
#include <optional>

#include "datafiles/database_files.h"

namespace torv {

struct IndexRun;

inline constexpr int kNameAreaWidth = 65;
inline constexpr int kSurnameAreaWidth = 20;

// A NAME record's surname field, as the husband's surname a wife is shown under.
using SurnameField = std::array<char, kSurnameAreaWidth>;
// The name area of an entry; FieldText gives its characters.
using NameText = std::array<char, kNameAreaWidth>;

struct NameForm {
  bool surname_first = false;     // SF
  bool surname_capitals = false;  // SC
};

// The name text of `person`; with a married surname the person's own surname follows the given
// names.
NameText ComposeNameText(const NameRecord& person, const std::optional<SurnameField>& married,
                         NameForm form);

// The husband's surname for a wife shown under her married name, read through her MISC marriage
// record and his NAME record; nullopt when none applies. Fails when a reader refused a record.
Status MarriedSurname(IndexRun& run, int person_number, const NameRecord& person,
                      std::optional<SurnameField>* surname);

// MarriedSurname, then ComposeNameText with the run's options; the married surname it used goes
// to *married when that is given.
Status ComposeName(IndexRun& run, int person_number, const NameRecord& person, NameText* name,
                   std::optional<SurnameField>* married = nullptr);

}  // namespace torv
