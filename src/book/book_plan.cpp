/*
 * Flattens the filed index into the run of blocks the composer sets, and prepares names and
 * entries for filing. PlanBook walks the sections in their given order and leaves it to AddGroup
 * to make each surname group one line or a heading with lines beneath.
 */
#include "book/book_plan.h"

#include "book/book_markup.h"
#include "entries/entry_text.h"
#include "filing/index_words.h"

namespace torv {
namespace {

void AddGroup(std::vector<BookBlock>& blocks, const SurnameGroup& group) {
  if (!group.see.empty()) {
    blocks.push_back({BlockKind::kPointer, nullptr, &group, nullptr});
    return;
  }
  // The lone line carries the surname itself, so no heading is set. A single person still gets two
  // blocks, heading and entry.
  if (group.lines.size() == 1 && group.lines.front().kind == FiledLineKind::kSee) {
    blocks.push_back({BlockKind::kLoneSee, nullptr, &group, &group.lines.front()});
    return;
  }
  blocks.push_back({BlockKind::kGroup, nullptr, &group, nullptr});
  for (const FiledLine& line : group.lines) {
    BlockKind kind = line.kind == FiledLineKind::kPerson ? BlockKind::kEntry : BlockKind::kSee;
    blocks.push_back({kind, nullptr, &group, &line});
  }
}

}  // namespace

std::string ShownName(const std::string& cp437) {
  std::string shown = TrimmedText(cp437);
  return shown.empty() ? std::string(Word(IndexWord::kUnknownName)) : shown;
}

std::vector<FilingEntry> FilingEntriesOf(const std::vector<BookEntry>& entries) {
  std::vector<FilingEntry> filing;
  filing.reserve(entries.size());
  for (const BookEntry& entry : entries) filing.push_back(FilingEntryOf(entry));
  return filing;
}

const std::string& BookBlock::Surname() const {
  static const std::string kNone;
  return group != nullptr ? group->surname : kNone;
}

std::vector<BookBlock> PlanBook(const FiledIndex& index) {
  // An upper bound for the reserve: a group of three lines counts 4, while a pointer or lone "see"
  // group uses one block only.
  size_t count = 0;
  for (const LetterSection& section : index.sections) {
    count += 1;
    for (const SurnameGroup& group : section.groups) count += 1 + group.lines.size();
  }
  std::vector<BookBlock> blocks;
  blocks.reserve(count);
  for (const LetterSection& section : index.sections) {
    if (!section.letter.empty()) {
      const SurnameGroup* first = section.groups.empty() ? nullptr : &section.groups.front();
      blocks.push_back({BlockKind::kLetter, &section.letter, first, nullptr});
    }
    for (const SurnameGroup& group : section.groups) AddGroup(blocks, group);
  }
  return blocks;
}

}  // namespace torv
