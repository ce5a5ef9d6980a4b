// A note about some of the tree's persons or records: a sentence, then the first few of them by
// name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torv::gedcom {

inline constexpr size_t kListedPersons = 5;

// The items of a note as they come: the first kListedPersons kept, the others only counted, so
// that a file with a fault on every line costs no memory for it.
class ListedItems {
 public:
  void Add(std::string item);
  size_t count() const { return count_; }
  bool empty() const { return count_ == 0; }
  const std::vector<std::string>& listed() const { return listed_; }

 private:
  std::vector<std::string> listed_;
  size_t count_ = 0;
};

// "head: first, second, third, fourth, fifth and N more": the first kListedPersons items, then
// the count of the others.
std::string ListedNote(std::string_view head, const ListedItems& items);
std::string ListedNote(std::string_view head, const std::vector<std::string>& items);

// "1 name is" or "N names are": the count and the words for one or for many.
std::string Counted(size_t count, std::string_view one, std::string_view many);

// "@I52@ text": a person's xref, its control bytes as visible escapes ("\x1b"), and a text of the
// PC character set, for a note (UTF-8).
std::string PersonItem(std::string_view xref, std::string_view pc_text);

}  // namespace torv::gedcom
