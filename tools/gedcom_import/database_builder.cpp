/*
 * Turns a parsed family tree into person, marriage and index records, and notes the names that
 * were cut and the wives who keep their own surname. RIDs are assigned first, because a person's
 * record takes its RID when it is added. The marriages are numbered next, the persons are pointed
 * at them and flagged, and the index is sorted last. Persons keep the tree's order, so one index
 * serves the tree, the RIDs and the database.
 */
#include "tools/gedcom_import/database_builder.h"

#include <algorithm>
#include <optional>

#include "tools/gedcom_import/gedcom_text.h"
#include "tools/gedcom_import/index_order.h"
#include "tools/gedcom_import/listed_note.h"

namespace torv::gedcom {
namespace {

using dbwriter::Person;

// Counted in bytes, which are characters here because the reader stores names in the PC character
// set. The note in BuildDatabase repeats both numbers in its text.
constexpr size_t kGivenNamesWidth = 30;
constexpr size_t kSurnameWidth = 20;

// The number of an xref made of letters followed by digits ("@I02@", "F7"), else nullopt.
std::optional<int> XrefNumber(std::string_view xref) {
  if (xref.size() >= 2 && xref.front() == '@' && xref.back() == '@') {
    xref = xref.substr(1, xref.size() - 2);
  }
  // Skips the prefix: "I02" leaves "02", which gives 2, while "I2A" fails on the letter after its
  // digit.
  size_t digits = 0;
  while (digits < xref.size() && !(xref[digits] >= '0' && xref[digits] <= '9')) ++digits;
  std::string_view number = xref.substr(digits);
  // Five digits are enough for 32767 persons and keep value far from overflow. Leading zeros
  // count, so "I000012" gives no number.
  if (number.empty() || number.size() > 5) return std::nullopt;
  int value = 0;
  for (char c : number) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The part of text that fits `width`, then the cut part in brackets.
std::string MarkedCut(const std::string& text, size_t width) {
  if (text.size() <= width) return text;
  return text.substr(0, width) + "[" + text.substr(width) + "]";
}

// "@I52@ Given names[cut] /Surname[cut]/" for a person whose name does not fit the NAME record;
// empty when it fits.
std::string CutNameItem(const Individual& person) {
  if (person.given_names.size() <= kGivenNamesWidth && person.surname.size() <= kSurnameWidth) {
    return "";
  }
  std::string name = MarkedCut(person.given_names, kGivenNamesWidth);
  if (!person.surname.empty()) name += " /" + MarkedCut(person.surname, kSurnameWidth) + "/";
  return PersonItem(person.xref, name);
}

uint8_t DateMarks(const GedcomDate& birth, const GedcomDate& death) {
  uint8_t marks = 0;
  if (birth.approximate) marks |= dbwriter::kBirthMarkLow;
  if (birth.bounded) marks |= dbwriter::kBirthMarkHigh;
  if (death.approximate) marks |= dbwriter::kDeathMarkLow;
  if (death.bounded) marks |= dbwriter::kDeathMarkHigh;
  return marks;
}

}  // namespace

// Works in two passes, so that a number an xref claims is not handed out as a free one. For @I2@,
// @X@ and @I2@ the first pass gives 2 to the first person, and the second gives 1 and 3 to the
// others. The search for a free number ends because there are as many numbers as persons.
std::vector<int16_t> AssignRIDs(const FamilyTree& tree) {
  int count = static_cast<int>(tree.individuals.size());
  std::vector<int16_t> rids(tree.individuals.size(), 0);
  std::vector<bool> taken(static_cast<size_t>(count) + 1, false);
  for (size_t p = 0; p < rids.size(); ++p) {
    std::optional<int> number = XrefNumber(tree.individuals[p].xref);
    if (number && *number >= 1 && *number <= count && !taken[*number]) {
      rids[p] = static_cast<int16_t>(*number);
      taken[*number] = true;
    }
  }
  int next_free = 1;
  for (int16_t& rid : rids) {
    if (rid != 0) continue;
    while (taken[next_free]) ++next_free;
    rid = static_cast<int16_t>(next_free);
    taken[next_free] = true;
  }
  return rids;
}

dbwriter::Stamp StampOf(std::string_view gedcom_text) {
  uint64_t hash = 14695981039346656037u;  // FNV-1a
  for (char c : gedcom_text) {
    // The cast keeps a byte of 0x80 or more from being sign-extended into the upper bits of the
    // hash. The product wraps modulo 2^64, as FNV-1a expects.
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  }
  dbwriter::Stamp stamp;
  for (size_t i = 0; i < stamp.size(); ++i) stamp[i] = static_cast<uint8_t>(hash >> (8 * i));
  return stamp;
}

// Expects db without persons or marriages: persons[p] is taken as the record of individual p, and
// marriage numbers count from the start of the list.
void BuildDatabase(const FamilyTree& tree, const IndexFiler& filer, dbwriter::Database* db,
                   std::vector<std::string>* notes) {
  std::vector<int16_t> rids = AssignRIDs(tree);
  std::vector<std::string> cut_names;
  for (size_t p = 0; p < tree.individuals.size(); ++p) {
    const Individual& person = tree.individuals[p];
    if (std::string cut = CutNameItem(person); !cut.empty()) cut_names.push_back(cut);
    db->AddPerson({.given_names = person.given_names,
                   .surname = person.surname,
                   .sex = person.sex,
                   .birth_year = person.birth.year,
                   .birth_month_day = person.birth.month_day,
                   .death_year = person.death.year,
                   .death_month_day = person.death.month_day,
                   .date_marks = DateMarks(person.birth, person.death),
                   .RID = rids[p]});
  }
  if (!cut_names.empty()) {
    notes->push_back(ListedNote(Counted(cut_names.size(), "name is", "names are") +
                                    " cut to the NAME record's 30 characters of given names and "
                                    "20 of surname (the cut text in brackets)",
                                cut_names));
  }
  // Each family's place in db->marriages counted from 1, or 0 for a family without spouses. If
  // only the second of three families has none, the numbers are 1, 0, 2.
  std::vector<int16_t> marriage_of_family(tree.families.size(), 0);
  for (size_t f = 0; f < tree.families.size(); ++f) {
    const Family& family = tree.families[f];
    if (family.husband == kNobody && family.wife == kNobody) continue;
    auto number = [](int person) { return static_cast<int16_t>(person + 1); };
    db->marriages.push_back({family.husband == kNobody ? int16_t{0} : number(family.husband),
                             family.wife == kNobody ? int16_t{0} : number(family.wife)});
    marriage_of_family[f] = static_cast<int16_t>(db->marriages.size());
  }
  int kept_own_surnames = 0;
  for (size_t p = 0; p < tree.individuals.size(); ++p) {
    const Individual& individual = tree.individuals[p];
    if (individual.spouse_families.empty()) continue;
    int first = individual.spouse_families.front();
    Person& person = db->persons[p];
    person.marriage = marriage_of_family[first];
    int husband = tree.families[first].husband;
    // A woman can stand in the husband slot herself, so she must not be taken for her own husband.
    if (person.sex == 'F' && husband != kNobody && husband != static_cast<int>(p) &&
        tree.individuals[husband].surname.empty() && !individual.surname.empty()) {
      person.flags |= dbwriter::kNoMarriedName;
      ++kept_own_surnames;
    }
  }
  if (kept_own_surnames > 0) {
    notes->push_back(Counted(kept_own_surnames, "wife whose first husband has no surname keeps",
                             "wives whose first husband has no surname keep") +
                     " her own");
  }
  // Must follow the loop above, whose flag keeps a wife from being indexed under a blank surname.
  SortIndex(filer, db);
}

}  // namespace torv::gedcom
