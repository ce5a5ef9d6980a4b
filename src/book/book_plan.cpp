#include "book/book_plan.h"

#include <algorithm>

#include "platform/cp437.h"

namespace torv {
namespace {

constexpr std::string_view kBlanks{" \0", 2};  // byte 0 shows as a blank

struct Group {
  std::string surname;
  std::string key;
  std::vector<size_t> entries;
  std::vector<size_t> sees;  // "see" lines of women born with this surname
};

struct SeeLine {
  size_t entry;
  std::string surname;
  std::string key;        // of the surname
  std::string given_key;  // of the given names, for women of one birth surname
};

std::vector<Group> GroupsOf(const std::vector<BookEntry>& entries, const NameCollator& collator) {
  std::vector<Group> groups;
  for (size_t i = 0; i < entries.size(); ++i) {
    std::string surname = ShownName(entries[i].surname);
    if (groups.empty() || groups.back().surname != surname) {
      std::string key = collator.SortKey(surname);
      groups.push_back({std::move(surname), std::move(key), {}, {}});
    }
    groups.back().entries.push_back(i);
  }
  return groups;
}

std::vector<SeeLine> SeeLinesOf(const std::vector<BookEntry>& entries,
                                const NameCollator& collator) {
  std::vector<SeeLine> lines;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].birth_surname) continue;
    std::string surname = ShownName(*entries[i].birth_surname);
    std::string key = collator.SortKey(surname);
    // A blank birth surname has nothing to look up; an equal one would point at itself.
    if (surname == kUnknownName || key == collator.SortKey(ShownName(entries[i].surname))) {
      continue;
    }
    lines.push_back({i, std::move(surname), std::move(key),
                     collator.SortKey(ShownName(entries[i].given_names))});
  }
  std::stable_sort(lines.begin(), lines.end(), [](const SeeLine& a, const SeeLine& b) {
    return std::tie(a.key, a.given_key) < std::tie(b.key, b.given_key);
  });
  return lines;
}

class BlockSequence {
 public:
  BlockSequence(bool name_order, const NameCollator& collator)
      : name_order_(name_order), collator_(collator) {}

  void Add(BlockKind kind, std::string text, size_t entry, const std::string& surname) {
    if (kind == BlockKind::kGroup || kind == BlockKind::kLoneSee) StartSurname(surname);
    blocks_.push_back({kind, std::move(text), entry, surname});
  }
  std::vector<BookBlock> Take() { return std::move(blocks_); }

 private:
  // A letter heading where the surname's first letter differs from the last one's.
  void StartSurname(const std::string& surname) {
    if (!name_order_) return;
    std::string letter = collator_.Letter(surname);
    if (letter.empty() || letter == letter_) return;
    letter_ = letter;
    blocks_.push_back({BlockKind::kLetter, letter, 0, surname});
  }

  bool name_order_;
  const NameCollator& collator_;
  std::string letter_;
  std::vector<BookBlock> blocks_;
};

}  // namespace

std::string ShownName(const std::string& cp437) {
  size_t first = cp437.find_first_not_of(kBlanks);
  if (first == std::string::npos) return std::string(kUnknownName);
  size_t last = cp437.find_last_not_of(kBlanks);
  std::string utf8;
  for (char c : std::string_view(cp437).substr(first, last - first + 1)) {
    AppendUtf8(utf8, Cp437ToUnicode(static_cast<uint8_t>(c)));
  }
  return utf8;
}

std::vector<BookBlock> PlanBook(const std::vector<BookEntry>& entries, bool name_order,
                                const NameCollator& collator) {
  std::vector<Group> groups = GroupsOf(entries, collator);
  // Lone "see" lines stand before the group of their index here; the last index is the end.
  std::vector<std::vector<size_t>> lone(groups.size() + 1);
  std::vector<SeeLine> sees;
  if (name_order) sees = SeeLinesOf(entries, collator);
  // A "see" line goes before the first group that sorts after its surname. The groups follow the
  // INDEX, whose order may differ from the collator's here and there; the running maximum of
  // their keys keeps the search well defined.
  std::vector<std::string> highest;
  for (const Group& group : groups) {
    highest.push_back(highest.empty() ? group.key : std::max(highest.back(), group.key));
  }
  for (size_t s = 0; s < sees.size(); ++s) {
    size_t at = static_cast<size_t>(
        std::upper_bound(highest.begin(), highest.end(), sees[s].key) - highest.begin());
    if (at > 0 && groups[at - 1].key == sees[s].key) {
      groups[at - 1].sees.push_back(s);
    } else {
      lone[at].push_back(s);
    }
  }
  BlockSequence out(name_order, collator);
  auto add_lone = [&](size_t at) {
    for (size_t s : lone[at]) out.Add(BlockKind::kLoneSee, "", sees[s].entry, sees[s].surname);
  };
  for (size_t g = 0; g < groups.size(); ++g) {
    add_lone(g);
    const Group& group = groups[g];
    out.Add(BlockKind::kGroup, group.surname, 0, group.surname);
    for (size_t e : group.entries) out.Add(BlockKind::kEntry, "", e, group.surname);
    for (size_t s : group.sees) out.Add(BlockKind::kSee, "", sees[s].entry, group.surname);
  }
  add_lone(groups.size());
  return out.Take();
}

}  // namespace torv
