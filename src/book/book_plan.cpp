#include "book/book_plan.h"

#include "book/book_markup.h"
#include "entries/entry_text.h"
#include "filing/index_words.h"

namespace torv {
namespace {

void AddGroup(std::vector<BookBlock>& blocks, const SurnameGroup& group) {
  if (!group.see.empty()) {
    blocks.push_back({BlockKind::kPointer,
                      group.surname,
                      {.kind = FiledLineKind::kSee,
                       .entry = 0,
                       .given_names = "",
                       .own_surname = "",
                       .see = group.see},
                      group.surname});
    return;
  }
  if (group.lines.size() == 1 && group.lines.front().kind == FiledLineKind::kSee) {
    blocks.push_back({BlockKind::kLoneSee, group.surname, group.lines.front(), group.surname});
    return;
  }
  blocks.push_back({BlockKind::kGroup, group.surname, {}, group.surname});
  for (const FiledLine& line : group.lines) {
    BlockKind kind = line.kind == FiledLineKind::kPerson ? BlockKind::kEntry : BlockKind::kSee;
    blocks.push_back({kind, "", line, group.surname});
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

std::vector<BookBlock> PlanBook(const FiledIndex& index) {
  std::vector<BookBlock> blocks;
  for (const LetterSection& section : index.sections) {
    if (!section.letter.empty()) {
      std::string first = section.groups.empty() ? "" : section.groups.front().surname;
      blocks.push_back({BlockKind::kLetter, section.letter, {}, first});
    }
    for (const SurnameGroup& group : section.groups) AddGroup(blocks, group);
  }
  return blocks;
}

}  // namespace torv
