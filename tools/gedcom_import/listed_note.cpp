#include "tools/gedcom_import/listed_note.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp437.h"

namespace torv::gedcom {

void ListedItems::Add(std::string item) {
  if (listed_.size() < kListedPersons) listed_.push_back(std::move(item));
  ++count_;
}

std::string ListedNote(std::string_view head, const ListedItems& items) {
  std::string note(head);
  const std::vector<std::string>& listed = items.listed();
  for (size_t i = 0; i < listed.size(); ++i) {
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

std::string Visible(std::string_view text) {
  std::string visible;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      visible += c;
      continue;
    }
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02x", byte);
    visible += escape;
  }
  return visible;
}

std::string PersonItem(std::string_view xref, std::string_view pc_text) {
  return Visible(xref) + " " + Cp437TextToUtf8(pc_text);
}

}  // namespace torv::gedcom
