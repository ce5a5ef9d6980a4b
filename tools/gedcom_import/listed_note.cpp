#include "tools/gedcom_import/listed_note.h"

#include <algorithm>

#include "platform/cp437.h"

namespace torv::gedcom {

std::string ListedNote(std::string_view head, const std::vector<std::string>& items) {
  std::string note(head);
  size_t listed = std::min(items.size(), kListedPersons);
  for (size_t i = 0; i < listed; ++i) {
    note += i == 0 ? ": " : (i + 1 == listed && listed == items.size() ? " and " : ", ");
    note += items[i];
  }
  if (listed < items.size()) note += " and " + std::to_string(items.size() - listed) + " more";
  return note;
}

std::string Counted(size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string PersonItem(std::string_view xref, std::string_view pc_text) {
  return std::string(xref) + " " + Cp437TextToUtf8(pc_text);
}

}  // namespace torv::gedcom
