// The index's entries as values, for a consumer that sets the index itself from them (the book,
// a static HTML index): each person's entry field by field, handed over one by one in the index's
// order through an EntrySink. The text report's lines go their own way, through the page writer;
// an entry comes after its lines.
//
// This header is plain C++ (the dates are the filing module's values): a consumer implements the
// sink without any of the libraries the book is typeset with. Texts are in the PC character set of
// the database, as the text index holds them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "filing/entry_date.h"

namespace torv {

struct BookReference {
  std::string text;     // as the text index shows it: "3-05", " 12", "(sp)3-05", "3-12 SF"
  bool spouse = false;  // the person stands there as a spouse: set in italics as well
};

// One person's entry. A field the run does not show is nullopt; a shown field may be empty.
struct BookEntry {
  std::string surname;      // the surname the entry stands under
  std::string given_names;  // the given names
  // For a woman shown under her married surname: her own surname (she also gets a "see" line
  // under it). nullopt otherwise.
  std::optional<std::string> birth_surname;
  // Her married surnames in the order of her marriages, `surname` among them; each other one
  // gets a "see" line. Empty for everyone not shown under a married surname.
  std::vector<std::string> married_surnames;
  std::optional<std::string> rid;
  std::optional<std::string> sex;
  std::optional<EntryDate> birth;  // the date as its column shows it (only the year with OY)
  std::optional<EntryDate> death;
  std::optional<std::string> label;  // the relationship label
  std::vector<BookReference> references;
  // The order of homonyms, whether or not their columns are shown.
  int16_t filing_birth_year = 0;
  int16_t filing_birth_month_day = 0;
  int filing_rid = 0;
  // A date of death, or a part of one, is recorded, whether or not its column is shown: a
  // published index keeps those who may be living to themselves.
  bool died = false;
};

// Where a run's entries go. It takes every entry the index prints, in the index's order; what it
// makes of them, and when, is its own affair (the book lays them out when the report ends).
class EntrySink {
 public:
  virtual ~EntrySink() = default;
  virtual void Add(BookEntry entry) = 0;
};

}  // namespace torv
