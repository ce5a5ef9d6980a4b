// Which page of the web index holds what, before any markup: the letter navigation, the pages of
// each letter (ranges of at most kPersonsPerPage persons, a surname group split only when it is
// longer than that), the file names, and the unique, stable id of every surname group and person,
// so that every link can be made before the page it leads to is written.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "filing/filed_index.h"
#include "html/web_index.h"

namespace torv {

// The lines [first_line, end_line) of a surname group on one page; `continued` when the group
// began on the page before.
struct PageSlice {
  size_t section = 0;
  size_t group = 0;
  size_t first_line = 0;
  size_t end_line = 0;
  bool continued = false;
};

struct PlannedPage {
  std::string file;   // "b.html"
  std::string range;  // UTF-8, "Sa–Sm" when the letter has several pages; else empty
  size_t letter = 0;  // its place in the navigation
  std::vector<PageSlice> slices;
};

struct NavigationLetter {
  std::string label;          // UTF-8: "B", "[—?—]", "Other names"
  std::string spoken;         // what a screen reader says for a label that is no word, or empty
  std::vector<size_t> pages;  // none for a letter without names: plain text, no link
};

// An element of a page: the page and the element's id.
struct WebPlace {
  size_t page = 0;
  std::string id;
};

struct WebSitePlan {
  std::vector<NavigationLetter> letters;  // in the order the navigation shows them
  std::vector<PlannedPage> pages;
  std::vector<WebPlace> persons;              // by the entry's place in the filer's list
  std::vector<std::vector<WebPlace>> groups;  // by section and group: where the heading stands
  std::map<std::string, WebPlace> group_of_surname;  // the first group of each heading
};

// `alphabet`: the letters the navigation shows whether or not they hold names, in their order.
WebSitePlan PlanWebSite(const FiledIndex& filed, const std::vector<WebPerson>& persons,
                        const std::vector<std::string>& alphabet);

// The group that a pointer group names, by its heading; nullptr when there is none.
const WebPlace* GroupNamed(const WebSitePlan& plan, const std::string& surname);

}  // namespace torv
