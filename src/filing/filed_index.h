// The index as a printed index files it: letter sections (the surname-less group first, under its
// own heading), surname groups in each, and in each group its persons and the "see" lines that
// lead from every other surname a woman bore to the group where her entry stands. The persons
// and see lines of a group stand in one order: given names, then birth date, then RID, so that
// homonyms keep a fixed place. An INDEX file not sorted by name, or EntryOrder::kIndex, keeps the
// INDEX file's order (only the groups of neighbouring equal surnames, the letters and see lines
// when it is sorted by name).
//
// Plain values of UTF-8 texts, the same for every kind of index that sets them (the book, the
// static HTML index): what each line says, not how it looks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "filing/filing_choice.h"
#include "platform/status.h"

namespace torv {

// One entry of the index, as the index composition gives it, in the INDEX file's order.
struct FilingEntry {
  std::string surname;      // UTF-8, ends trimmed: the surname the entry stands under; empty
                            // when not known
  std::string given_names;  // UTF-8, ends trimmed; empty when not known
  // For a woman shown under a married surname: her own surname (empty when not known), and
  // every married surname in the order of her marriages, the one she stands under among them.
  // Both empty for everyone else.
  std::string birth_surname;
  std::vector<std::string> married_surnames;
  int16_t birth_year = 0;  // for the order of homonyms
  int16_t birth_month_day = 0;
  int rid = 0;
};

enum class FiledLineKind {
  kPerson,  // the entry itself
  kSee      // "Jane (Doe), see SMITH": points to the group where the entry stands
};

struct FiledLine {
  FiledLineKind kind = FiledLineKind::kPerson;
  size_t entry = 0;          // the entry's place in the list FileIndex was given
  std::string given_names;   // as set: "[—?—]" when not known, "Anna van" with particles after
  // In parentheses after the given names: a woman's own surname where she stands under another
  // one; empty when there is none to show (not known, or the group is her own surname).
  std::string own_surname;
  std::string see;  // kSee: the surname of the group the entry stands in, as its heading sets it
};

struct SurnameGroup {
  // As set (not in capitals), spelled as its first entry in the INDEX spells it: "Dijk", "[—?—]"
  // for the surname-less group.
  std::string surname;
  // Set when the group is only a pointer to another surname ("VAN DIJK, see DIJK"); it has no
  // lines then.
  std::string see;
  std::vector<FiledLine> lines;
};

struct LetterSection {
  // The heading: the collator's letter ("A", "Å" under sv_SE), the unknown name's mark for the
  // surname-less group; empty for surnames that start with no letter, and for every section of
  // an index that keeps an INDEX not sorted by name (there is one section then).
  std::string letter;
  std::vector<SurnameGroup> groups;
};

struct FiledIndex {
  std::vector<LetterSection> sections;
};

class IndexFiler {
 public:
  // Fails when ICU has no collation or alphabet for the choice's locale.
  static Status Make(const FilingChoice& choice, std::unique_ptr<IndexFiler>* out);
  virtual ~IndexFiler() = default;

  // The entries filed. `index_by_name`: the INDEX file's first sort key is the name; without
  // it the INDEX order is kept whatever the choice says. Every entry stands exactly once.
  virtual FiledIndex File(const std::vector<FilingEntry>& entries, bool index_by_name) const = 0;
};

}  // namespace torv
