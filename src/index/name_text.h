// The name text of an index entry, 65 characters: surname first ("MILLER, Anna Maria") or last
// ("Anna Maria MILLER"), the leading or last surname optionally in capitals, and a wife shown
// under her husband's surname with her own after her given names ("BAKER, Anna Maria Miller").
#pragma once

#include <optional>
#include <string>

#include "datafiles/database_files.h"

namespace torv {

struct IndexRun;

inline constexpr int kNameAreaWidth = 65;
inline constexpr int kSurnameAreaWidth = 20;

struct NameForm {
  bool surname_first = false;     // SF
  bool surname_capitals = false;  // SC
};

// The name text of `person`; with a married surname the person's own surname follows the given
// names.
std::string ComposeNameText(const NameRecord& person, const std::optional<std::string>& married,
                            NameForm form);

// The husband's surname for a wife shown under her married name, read through her MISC marriage
// record and his NAME record; nullopt when none applies. Fails when a reader refused a record.
DataStatus MarriedSurname(IndexRun& run, int person_number, const NameRecord& person,
                          std::optional<std::string>* surname);

// MarriedSurname, then ComposeNameText with the run's options.
DataStatus ComposeName(IndexRun& run, int person_number, const NameRecord& person,
                       std::string* name);

}  // namespace torv
