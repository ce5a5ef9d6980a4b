/*
 * Deals the filed lines of an index out to pages and gives file names to the pages and ids to the
 * groups and persons. The navigation letters come first, because each section is then planned
 * against its letter's place and label. Within a section, groups join the last page until the next
 * one would pass kPersonsPerPage, and ranges are named once the section's pages are all there.
 * Places are stored as indices into the page list, so pages may only be appended.
 */
#include "html/web_site_plan.h"

#include <algorithm>
#include <map>
#include <set>

#include "filing/index_words.h"
#include "html/html_text.h"
#include "platform/cp437.h"

namespace torv {
namespace {

constexpr std::string_view kOtherNames = "Other names";
// What the mark of the surname-less group's heading stands for.
constexpr std::string_view kUnknownSurnames = "Persons whose surname is not known";
// The one section of an index kept in the INDEX file's order, which has no letters.
constexpr std::string_view kAllNames = "All names";

// Names already given to files or ids: a taken one gets "-2", "-3", ...
class UniqueNames {
 public:
  // A name made here is recorded too, so a later request for it finds it taken: "b" asked for
  // twice gives "b" and "b-2", and asking then for "b-2" gives "b-2-2".
  std::string Take(const std::string& base) {
    std::string name = base;
    for (int n = 2; !taken_.insert(name).second; ++n) name = base + "-" + std::to_string(n);
    return name;
  }

 private:
  std::set<std::string> taken_;
};

// The first two letters of a surname, for a range's heading.
std::string RangeEnd(const std::string& surname) {
  size_t first = Utf8Length(surname);
  return surname.substr(0, first + Utf8Length(std::string_view(surname).substr(first)));
}

size_t PersonsIn(const SurnameGroup& group) {
  size_t persons = 0;
  for (const FiledLine& line : group.lines) persons += line.kind == FiledLineKind::kPerson;
  return persons;
}

// The alphabet's letters stand in the navigation whether or not they hold names; the sections'
// other headings (the unknown surname first, names that start with no letter) keep their place
// among them.
std::vector<NavigationLetter> LettersOf(const FiledIndex& filed,
                                        const std::vector<std::string>& alphabet,
                                        std::vector<size_t>* of_section) {
  std::vector<NavigationLetter> letters;
  size_t next_letter = 0;
  auto add_alphabet_up_to = [&](size_t end) {
    for (; next_letter < end; ++next_letter) letters.push_back({alphabet[next_letter], "", {}});
  };
  // With the alphabet A, B, C and the sections "[—?—]" and B, the first is not in the alphabet and
  // goes in at 0; B is found at 1, so A is added before it and B stands at 2; C follows after the
  // loop. of_section is then {0, 2}.
  for (const LetterSection& section : filed.sections) {
    const std::string& letter = section.letter;
    // The search starts at next_letter, so a letter already passed is not found again and its
    // section simply gets an entry of its own.
    auto in_alphabet =
        std::find(alphabet.begin() + static_cast<ptrdiff_t>(next_letter), alphabet.end(), letter);
    if (in_alphabet != alphabet.end()) {
      add_alphabet_up_to(static_cast<size_t>(in_alphabet - alphabet.begin()));
      ++next_letter;
    }
    of_section->push_back(letters.size());
    std::string_view unlettered = filed.sections.size() == 1 ? kAllNames : kOtherNames;
    bool unknown = letter == Word(IndexWord::kUnknownName);
    letters.push_back({letter.empty() ? std::string(unlettered) : letter,
                       unknown ? std::string(kUnknownSurnames) : "",
                       {}});
  }
  add_alphabet_up_to(alphabet.size());
  return letters;
}

// Builds one plan. The inputs are held by reference and must outlive the planner, and Plan moves
// the result out, so it is called once.
class SitePlanner {
 public:
  SitePlanner(const FiledIndex& filed, const std::vector<WebPerson>& persons,
              const std::vector<std::string>& alphabet)
      : filed_(filed), persons_(persons), alphabet_(alphabet) {
    // Reserved before any page asks for a name, so a section whose base is "index" gets "index-2".
    files_.Take("index");
    plan_.persons.resize(persons.size());
  }

  WebSitePlan Plan() {
    std::vector<size_t> letter_of_section;
    plan_.letters = LettersOf(filed_, alphabet_, &letter_of_section);
    for (size_t s = 0; s < filed_.sections.size(); ++s) PlanSection(s, letter_of_section[s]);
    return std::move(plan_);
  }

 private:
  void PlanSection(size_t s, size_t letter) {
    const LetterSection& section = filed_.sections[s];
    std::string base = WebWord(plan_.letters[letter].label, "unknown");
    size_t first_page = plan_.pages.size();
    // Added even when the section has no groups, so that the list stays parallel to the sections.
    plan_.groups.emplace_back();
    size_t on_page = 0;
    for (size_t g = 0; g < section.groups.size(); ++g) {
      const SurnameGroup& group = section.groups[g];
      size_t persons = PersonsIn(group);
      // If the limit were 100, groups of 60 and 50 persons would stand on two pages, since 110 is
      // too many. The test of on_page keeps a long group from leaving behind a page that holds no
      // persons.
      if (plan_.pages.size() == first_page ||
          (on_page > 0 && on_page + persons > kPersonsPerPage)) {
        NewPage(base, letter, first_page);
        on_page = 0;
      }
      plan_.groups.back().push_back({plan_.pages.size() - 1, groups_ids_.Take(GroupId(group))});
      // The first group of a surname stays, since emplace does not overwrite. Groups with a see
      // text are left out, so a lookup does not end at another pointer.
      if (group.see.empty())
        plan_.group_of_surname.emplace(group.surname, plan_.groups.back().back());
      PageSlice slice{.section = s, .group = g, .first_line = 0, .end_line = 0};
      for (size_t l = 0; l < group.lines.size(); ++l) {
        const FiledLine& line = group.lines[l];
        // Only a person line can start a new page: with a limit of 100, a group of 250 persons
        // begun on an empty page gives slices of 100, 100 and 50, and other lines after the
        // hundredth person stay on that person's page.
        if (line.kind == FiledLineKind::kPerson && on_page == kPersonsPerPage) {
          slice.end_line = l;
          plan_.pages.back().slices.push_back(slice);
          NewPage(base, letter, first_page);
          on_page = 0;
          slice = {.section = s, .group = g, .first_line = l, .end_line = l, .continued = true};
        }
        if (line.kind == FiledLineKind::kPerson) {
          ++on_page;
          PlacePerson(line.entry);
        }
      }
      slice.end_line = group.lines.size();
      plan_.pages.back().slices.push_back(slice);
    }
    NameRanges(first_page);
  }

  void NewPage(const std::string& base, size_t letter, size_t first_page) {
    // Counted before the page is added: a section starting at page 5 gets 1 for its first page,
    // which takes no suffix, and 2 for the next.
    size_t number = plan_.pages.size() - first_page + 1;
    std::string file = files_.Take(number == 1 ? base : base + "-" + std::to_string(number));
    plan_.pages.push_back({.file = file + ".html", .range = "", .letter = letter, .slices = {}});
    plan_.letters[letter].pages.push_back(plan_.pages.size() - 1);
  }

  // A letter of several pages names each by the first and last surnames it holds: "Sa–Sm".
  void NameRanges(size_t first_page) {
    if (plan_.pages.size() - first_page < 2) return;
    for (size_t p = first_page; p < plan_.pages.size(); ++p) {
      const std::vector<PageSlice>& slices = plan_.pages[p].slices;
      if (slices.empty()) continue;
      auto surname = [&](const PageSlice& slice) {
        return filed_.sections[slice.section].groups[slice.group].surname;
      };
      plan_.pages[p].range =
          RangeEnd(surname(slices.front())) + "\u2013" + RangeEnd(surname(slices.back()));
    }
    NumberRepeatedRanges(first_page);
  }

  // The pages of one long surname share their range ("Sm–Sm"): each is numbered, "Sm–Sm (2)",
  // so that its link and heading tell it from the others.
  void NumberRepeatedRanges(size_t first_page) {
    std::map<std::string, int> pages_of_range;
    // All ranges are counted before one is changed, so the first of several equal pages is
    // numbered too.
    for (size_t p = first_page; p < plan_.pages.size(); ++p) ++pages_of_range[plan_.pages[p].range];
    std::map<std::string, int> numbered;
    for (size_t p = first_page; p < plan_.pages.size(); ++p) {
      std::string& range = plan_.pages[p].range;
      if (range.empty() || pages_of_range[range] < 2) continue;
      int number = ++numbered[range];
      range += " (" + std::to_string(number) + ")";
    }
  }

  std::string GroupId(const SurnameGroup& group) {
    return "s-" + WebWord(group.surname, "unknown");
  }

  // Records the last page, so it must run after a NewPage made for the same line. An entry outside
  // the list is ignored. Two persons with RID 12 get "p12" and "p12-2".
  void PlacePerson(size_t entry) {
    if (entry >= persons_.size()) return;
    plan_.persons[entry] = {plan_.pages.size() - 1,
                            person_ids_.Take("p" + std::to_string(persons_[entry].rid))};
  }

  const FiledIndex& filed_;
  const std::vector<WebPerson>& persons_;
  const std::vector<std::string>& alphabet_;
  WebSitePlan plan_;
  UniqueNames files_;
  UniqueNames groups_ids_;
  UniqueNames person_ids_;
};

}  // namespace

WebSitePlan PlanWebSite(const FiledIndex& filed, const std::vector<WebPerson>& persons,
                        const std::vector<std::string>& alphabet) {
  return SitePlanner(filed, persons, alphabet).Plan();
}

// The pointer leads into the plan's own map, so it lasts no longer than the plan.
const WebPlace* GroupNamed(const WebSitePlan& plan, const std::string& surname) {
  auto found = plan.group_of_surname.find(surname);
  return found == plan.group_of_surname.end() ? nullptr : &found->second;
}

}  // namespace torv
