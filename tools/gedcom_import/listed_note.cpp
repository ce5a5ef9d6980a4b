/*
 * Builds a note's text: a head sentence, then the kept items by name and a count of the rest, so a
 * note's length stays bounded however many items were added.
 */
#include "tools/gedcom_import/listed_note.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/visible_text.h"

namespace torv::gedcom {

void ListedItems::Add(std::string item) {
  if (listed_.size() < kListedPersons) listed_.push_back(std::move(item));
  ++count_;
}

std::string ListedNote(std::string_view head, const ListedItems& items) {
  std::string note(head);
  const std::vector<std::string>& listed = items.listed();
  for (size_t i = 0; i < listed.size(); ++i) {
    // "and" closes the list only when nothing was cut: three items give ": a, b and c", while
    // seven give five joined by commas, then " and 2 more".
    bool last = i + 1 == listed.size() && listed.size() == items.count();
    note += i == 0 ? ": " : (last ? " and " : ", ");
    note += listed[i];
  }
  if (listed.size() < items.count()) {
    note += " and " + std::to_string(items.count() - listed.size()) + " more";
  }
  return note;
}

std::string ListedNote(std::string_view head, const std::vector<std::string>& items) {
  ListedItems listed;
  for (const std::string& item : items) listed.Add(item);
  return ListedNote(head, listed);
}

std::string Counted(size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string PersonItem(std::string_view xref, std::string_view pc_text) {
  return VisibleText(xref) + " " + Cp437TextToUtf8(pc_text);
}

}  // namespace torv::gedcom
