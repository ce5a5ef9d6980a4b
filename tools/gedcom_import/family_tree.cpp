/*
 * Reads GEDCOM text in one pass into persons and families, then joins them. ParseFamilyTree cuts
 * the text into lines, checks how their levels nest and hands each to a TreeReader, which fills
 * the tree at once but keeps pointers as text, since a record may point to one further down.
 * Resolve turns those pointers into indexes after the last line, and the naming and note steps
 * follow because they need what the reading and Resolve left behind. The raw vectors run parallel
 * to the tree's individuals and families, so one index serves both.
 */
#include "tools/gedcom_import/family_tree.h"

#include <map>
#include <optional>
#include <unordered_set>

#include "platform/visible_text.h"
#include "tools/gedcom_import/gedcom_text.h"
#include "tools/gedcom_import/listed_note.h"

namespace torv::gedcom {
namespace {

// The views point into the text given to ParseFamilyTree, so anything kept past the line is copied
// into a std::string.
struct GedcomLine {
  int level = 0;
  std::string_view xref;  // "@I1@" or empty
  std::string_view tag;
  std::string_view value;
};

std::string_view NextWord(std::string_view& rest) {
  size_t end = 0;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

// "level [@xref@] TAG [value]"; nullopt for anything else.
std::optional<GedcomLine> ReadLine(std::string_view text) {
  std::string_view rest = text;
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  GedcomLine line;
  std::string_view level = NextWord(rest);
  // Two digits at most bound the level at 99, so the sum below cannot overflow.
  if (level.empty() || level.size() > 2) return std::nullopt;
  for (char c : level) {
    if (c < '0' || c > '9') return std::nullopt;
    line.level = line.level * 10 + (c - '0');
  }
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  line.tag = NextWord(rest);
  // The length test keeps a lone "@", which is both first and last character, from passing as an
  // xref.
  if (line.tag.size() >= 2 && line.tag.front() == '@' && line.tag.back() == '@') {
    line.xref = line.tag;
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    line.tag = NextWord(rest);
  }
  if (line.tag.empty()) return std::nullopt;
  if (!rest.empty()) rest.remove_prefix(1);  // the one delimiter before the value
  line.value = rest;
  return line;
}

// The next line of rest (ended by LF, CR or CR LF), taken off rest; false at the end.
bool NextLine(std::string_view& rest, std::string_view* line) {
  if (rest.empty()) return false;
  size_t end = rest.find_first_of("\r\n");
  *line = rest.substr(0, end);
  if (end == std::string_view::npos) {
    rest = {};
  } else {
    // CR LF is one line ending; taken as two, it would add an empty line and put the line numbers
    // in refusals out.
    bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
    rest.remove_prefix(end + (crlf ? 2 : 1));
  }
  return true;
}

// A link between a person and a family, as one number for a set of links.
uint64_t LinkOf(int person, int family) {
  // The person fills the high half and the family the low: person 1 and family 2 give 4294967298.
  return static_cast<uint64_t>(static_cast<uint32_t>(person)) << 32 | static_cast<uint32_t>(family);
}

// The name as the index shows it, for a note: "Given /Surname/".
std::string ShownName(const std::string& given_names, const std::string& surname) {
  return surname.empty() ? given_names : given_names + " /" + surname + "/";
}

// The records' links as written, resolved once the whole file is read.
struct RawIndividual {
  std::vector<std::string> spouse_families, child_families;
  bool have_name = false, have_birth = false, have_death = false;
  int unknown_characters = 0;  // in the name taken
  int changed_characters = 0;
  PcText title;                // the first TITL, for a person without a name
};
struct RawFamily {
  std::string husband, wife;
  std::vector<std::string> children;
};

// Take must see the lines in file order, since a line's meaning rests on the record and the level
// 1 tag before it. Resolve runs once after the last line. The tree belongs to the caller and must
// outlive the reader.
class TreeReader {
 public:
  explicit TreeReader(FamilyTree* tree) : tree_(tree) {}

  // Fails at the record past what a database holds.
  Status Take(const GedcomLine& line) {
    if (line.level == 0) return StartRecord(line);
    if (line.level == 1) {
      event_ = line.tag;
      // The character set has to be known before the first name, because a name is converted as
      // its line is read; one read before any CHAR line is converted with an empty set name.
      if (record_ == "HEAD" && line.tag == "CHAR")
        character_set_ = AsciiUpper(TrimBlanks(line.value));
      if (record_ == "INDI") TakeIndividualLine(line);
      if (record_ == "FAM") TakeFamilyLine(line);
    } else if (line.level == 2 && record_ == "INDI" && line.tag == "DATE") {
      TakeDate(line.value);
    }
    return Status::Ok();
  }

  void Resolve();
  // Persons whose NAME lines hold no name get their title as given names, else "?" as surname.
  void NameTheNameless();
  void NoteUnknownCharacters();
  void NoteChangedCharacters();
  // The notes that gather one kind of fault over the whole file.
  void NoteLinkFaults();

 private:
  Status StartRecord(const GedcomLine& line) {
    record_ = line.tag;
    event_ = {};
    if (record_ == "INDI") {
      if (tree_->individuals.size() >= static_cast<size_t>(kMostPersons)) {
        return Status::Invalid("more than 32767 persons; a database holds at most 32767");
      }
      tree_->individuals.push_back({.xref = std::string(line.xref)});
      raw_individuals_.emplace_back();
      Register(individual_numbers_, line.xref, tree_->individuals.size() - 1);
    } else if (record_ == "FAM") {
      if (tree_->families.size() >= static_cast<size_t>(kMostFamilies)) {
        return Status::Invalid("more than 32767 families; a database holds at most 32767");
      }
      tree_->families.push_back({.xref = std::string(line.xref)});
      raw_families_.emplace_back();
      Register(family_numbers_, line.xref, tree_->families.size() - 1);
    }
    return Status::Ok();
  }

  void Register(std::map<std::string, int, std::less<>>& numbers, std::string_view xref,
                size_t index) {
    // A record without an identifier stays in the tree, but registered under "" it would be found
    // by a pointer that has no value.
    if (xref.empty()) return;
    // emplace leaves an existing entry alone, so pointers reach the first record that has the
    // identifier.
    if (!numbers.emplace(std::string(xref), static_cast<int>(index)).second) {
      repeated_records_.Add(VisibleText(xref));
    }
  }

  void TakeIndividualLine(const GedcomLine& line) {
    Individual& person = tree_->individuals.back();
    RawIndividual& raw = raw_individuals_.back();
    std::string value(TrimBlanks(line.value));
    if (line.tag == "NAME" && !raw.have_name) {
      PcText name = ToPcCharacters(value, character_set_, transliterator_);
      SplitGedcomName(name.text, &person.given_names, &person.surname);
      SplitGedcomName(name.unicode, &person.sort_given_names, &person.sort_surname);
      // A NAME line that splits to nothing leaves the flag false, so the next NAME line gets its
      // chance and overwrites what this one left.
      raw.have_name = !person.given_names.empty() || !person.surname.empty();
      raw.unknown_characters = name.unknown;
      raw.changed_characters = name.changed;
    } else if (line.tag == "TITL" && raw.title.text.empty()) {
      raw.title = ToPcCharacters(value, character_set_, transliterator_);
    } else if (line.tag == "SEX") {
      // Only the first letter counts, so "male" gives 'M'; an empty value is tested first because
      // it has no first letter. A later SEX line replaces an earlier one.
      char sex = value.empty() ? ' ' : AsciiUpper(value)[0];
      person.sex = (sex == 'M' || sex == 'F') ? sex : ' ';
    } else if (line.tag == "FAMS") {
      raw.spouse_families.push_back(value);
    } else if (line.tag == "FAMC") {
      raw.child_families.push_back(value);
    }
  }

  void TakeFamilyLine(const GedcomLine& line) {
    RawFamily& raw = raw_families_.back();
    std::string value(TrimBlanks(line.value));
    if (line.tag == "HUSB" && raw.husband.empty()) raw.husband = value;
    if (line.tag == "WIFE" && raw.wife.empty()) raw.wife = value;
    if (line.tag == "CHIL") raw.children.push_back(value);
  }

  // The first BIRT (DEAT) that has a date gives the birth (death) date.
  void TakeDate(std::string_view value) {
    Individual& person = tree_->individuals.back();
    RawIndividual& raw = raw_individuals_.back();
    bool birth = event_ == "BIRT", death = event_ == "DEAT";
    // The first DATE line of a birth or death sets the flag even when it holds a phrase that gives
    // no date, so a later one does not replace it.
    if ((birth && raw.have_birth) || (death && raw.have_death) || (!birth && !death)) return;
    (birth ? raw.have_birth : raw.have_death) = true;
    (birth ? person.birth : person.death) = ParseGedcomDate(value);
  }

  int Lookup(const std::map<std::string, int, std::less<>>& numbers, const std::string& xref,
             const std::string& from) {
    auto found = numbers.find(xref);
    if (found != numbers.end()) return found->second;
    missing_records_.Add(from + " to " + VisibleText(xref));
    return kNobody;
  }

  void LinkSpouse(int person, int family);
  void LinkChild(int person, int family);

  FamilyTree* tree_;
  PcTransliterator transliterator_;
  std::string record_, event_, character_set_;
  std::vector<RawIndividual> raw_individuals_;
  std::vector<RawFamily> raw_families_;
  std::map<std::string, int, std::less<>> individual_numbers_, family_numbers_;
  // The links made, each once: a family's spouses and children, a person's families.
  std::unordered_set<uint64_t> family_spouses_, family_children_, person_spouse_families_,
      person_child_families_;
  ListedItems repeated_records_, missing_records_, third_spouses_;
};

// Makes one spouse link on both sides. The two sets are asked separately because a HUSB or WIFE
// line enters the person in family_spouses_ before the person's own list gets the family.
void TreeReader::LinkSpouse(int person, int family) {
  Family& f = tree_->families[family];
  if (family_spouses_.insert(LinkOf(person, family)).second) {
    // Sex 'F' prefers the wife's place and anything else the husband's, but a taken place yields
    // to the free one: of two men linked to a family without spouses, the first becomes husband
    // and the second fills the wife's place.
    bool wife = tree_->individuals[person].sex == 'F';
    int& slot = wife ? f.wife : f.husband;
    int& other = wife ? f.husband : f.wife;
    if (slot == kNobody) {
      slot = person;
    } else if (other == kNobody) {
      other = person;
    } else {
      // The link was entered above but not made. Left in the set, it would let a second FAMS line
      // for the same family skip this block and give the person a family that does not list them.
      family_spouses_.erase(LinkOf(person, family));
      third_spouses_.Add(VisibleText(tree_->individuals[person].xref) + " in " +
                         VisibleText(f.xref));
      return;
    }
  }
  if (person_spouse_families_.insert(LinkOf(person, family)).second) {
    tree_->individuals[person].spouse_families.push_back(family);
  }
}

void TreeReader::LinkChild(int person, int family) {
  if (family_children_.insert(LinkOf(person, family)).second) {
    tree_->families[family].children.push_back(person);
  }
  if (person_child_families_.insert(LinkOf(person, family)).second) {
    tree_->individuals[person].child_families.push_back(family);
  }
}

// The order of the three passes matters. The families' own lines come first, so HUSB and WIFE take
// their places before FAMS lines can; then the persons' lines add what the families omit and keep
// their own order; last, the families are added to persons who do not name them. With CHIL I1 and
// I2 and a FAMC in I3, the children are I1, I2, I3; a person with FAMS F2 whom F1 also names gets
// F2, F1.
void TreeReader::Resolve() {
  auto& families = tree_->families;
  for (size_t f = 0; f < families.size(); ++f) {
    const RawFamily& raw = raw_families_[f];
    std::string from = families[f].xref.empty() ? "a family" : VisibleText(families[f].xref);
    int family = static_cast<int>(f);
    for (auto [xref, slot] :
         {std::pair{&raw.husband, &families[f].husband}, std::pair{&raw.wife, &families[f].wife}}) {
      if (xref->empty()) continue;
      *slot = Lookup(individual_numbers_, *xref, from);
      // Only the family's side is linked here; adding the family to the person now would put file
      // order ahead of the order of the FAMS lines.
      if (*slot != kNobody) family_spouses_.insert(LinkOf(*slot, family));
    }
    for (const std::string& child : raw.children) {
      int c = Lookup(individual_numbers_, child, from);
      if (c != kNobody && family_children_.insert(LinkOf(c, family)).second) {
        families[f].children.push_back(c);
      }
    }
  }
  for (size_t p = 0; p < tree_->individuals.size(); ++p) {
    const RawIndividual& raw = raw_individuals_[p];
    std::string from = VisibleText(tree_->individuals[p].xref);
    int person = static_cast<int>(p);
    for (const std::string& xref : raw.spouse_families) {
      int f = Lookup(family_numbers_, xref, from);
      if (f != kNobody) LinkSpouse(person, f);
    }
    for (const std::string& xref : raw.child_families) {
      int f = Lookup(family_numbers_, xref, from);
      if (f != kNobody) LinkChild(person, f);
    }
  }
  for (size_t f = 0; f < families.size(); ++f) {
    int family = static_cast<int>(f);
    for (int spouse : {families[f].husband, families[f].wife}) {
      if (spouse != kNobody) LinkSpouse(spouse, family);
    }
    // These links are in family_children_ already, so LinkChild fills only the person's side and
    // the list does not grow under the loop.
    for (size_t c = 0; c < families[f].children.size(); ++c) {
      LinkChild(families[f].children[c], family);
    }
  }
}

void TreeReader::NoteLinkFaults() {
  if (!repeated_records_.empty()) {
    tree_->notes.push_back(ListedNote(
        Counted(repeated_records_.count(), "record whose identifier an earlier record has is",
                "records whose identifiers earlier records have are") +
            " not linked to anything",
        repeated_records_));
  }
  if (!missing_records_.empty()) {
    tree_->notes.push_back(
        ListedNote(Counted(missing_records_.count(), "pointer to a record that does not exist is",
                           "pointers to records that do not exist are") +
                       " left out",
                   missing_records_));
  }
  if (!third_spouses_.empty()) {
    tree_->notes.push_back(ListedNote(Counted(third_spouses_.count(), "third spouse of a family is",
                                              "third spouses of families are") +
                                          " left out",
                                      third_spouses_));
  }
}

void TreeReader::NameTheNameless() {
  std::vector<std::string> nameless;
  for (size_t p = 0; p < tree_->individuals.size(); ++p) {
    Individual& person = tree_->individuals[p];
    RawIndividual& raw = raw_individuals_[p];
    if (raw.have_name) continue;
    // Receives what the title splits off as a surname and is then dropped, so a title fills given
    // names only.
    std::string surname;
    SplitGedcomName(raw.title.text, &person.given_names, &surname);
    SplitGedcomName(raw.title.unicode, &person.sort_given_names, &surname);
    if (!person.given_names.empty()) {
      raw.unknown_characters = raw.title.unknown;
      raw.changed_characters = raw.title.changed;
    } else {
      person.surname = person.sort_surname = "?";
      // This "?" stands for no character of the file, so counts left from a NAME line are cleared
      // and the person stays out of the character notes.
      raw.unknown_characters = raw.changed_characters = 0;
    }
    nameless.push_back(PersonItem(person.xref, person.given_names + person.surname));
  }
  if (nameless.empty()) return;
  tree_->notes.push_back(ListedNote(
      Counted(nameless.size(), "person without a name is", "persons without a name are") +
          " indexed under the title, or under \"?\" without one",
      nameless));
}

void TreeReader::NoteUnknownCharacters() {
  size_t characters = 0;
  std::vector<std::string> persons;
  for (size_t p = 0; p < tree_->individuals.size(); ++p) {
    const Individual& person = tree_->individuals[p];
    int unknown = raw_individuals_[p].unknown_characters;
    if (unknown == 0) continue;
    // The note counts characters but lists persons: two persons with 1 and 3 give 4 characters and
    // two items.
    characters += static_cast<size_t>(unknown);
    persons.push_back(PersonItem(person.xref, ShownName(person.given_names, person.surname)));
  }
  if (persons.empty()) return;
  tree_->notes.push_back(
      ListedNote(Counted(characters, "character of a name has", "characters of names have") +
                     " no likeness in the PC character set and became \"?\"",
                 persons));
}

void TreeReader::NoteChangedCharacters() {
  size_t characters = 0;
  ListedItems persons;
  for (size_t p = 0; p < tree_->individuals.size(); ++p) {
    const Individual& person = tree_->individuals[p];
    int changed = raw_individuals_[p].changed_characters;
    if (changed == 0) continue;
    characters += static_cast<size_t>(changed);
    persons.Add(PersonItem(person.xref, ShownName(person.given_names, person.surname)) + " (" +
                VisibleText(ShownName(person.sort_given_names, person.sort_surname)) + ")");
  }
  if (persons.empty()) return;
  tree_->notes.push_back(
      ListedNote(Counted(characters, "character of a name is", "characters of names are") +
                     " not in the PC character set and became its likeness",
                 persons));
}

}  // namespace

int FamilyTree::Find(std::string_view xref) const {
  std::string wanted(xref);
  // "I1" becomes "@I1@". An empty xref becomes "@@", so it does not match a person whose record
  // has no identifier.
  if (wanted.empty() || wanted.front() != '@') wanted = "@" + wanted + "@";
  for (size_t p = 0; p < individuals.size(); ++p) {
    if (individuals[p].xref == wanted) return static_cast<int>(p);
  }
  return kNobody;
}

// The index is not checked, so the caller must rule out kNobody first. Only the first child family
// is asked, even if it has no husband and a later one does; Mother works the same way.
int FamilyTree::Father(int person) const {
  const auto& families_of = individuals[person].child_families;
  return families_of.empty() ? kNobody : families[families_of.front()].husband;
}

int FamilyTree::Mother(int person) const {
  const auto& families_of = individuals[person].child_families;
  return families_of.empty() ? kNobody : families[families_of.front()].wife;
}

// The tree is filled during the reading, so after a refusal it may hold records without their
// links and is not fit for use.
Status ParseFamilyTree(std::string_view text, FamilyTree* tree) {
  *tree = {};
  TreeReader reader(tree);
  int previous_level = -1;
  int number = 0;
  // A UTF-8 byte order mark would stand before the first level digit and have the first line
  // refused.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  for (std::string_view text_line; NextLine(text, &text_line);) {
    ++number;
    if (TrimBlanks(text_line).empty()) continue;
    std::optional<GedcomLine> line = ReadLine(text_line);
    auto refusal = [number](const std::string& why) {
      return Status::Invalid("line " + std::to_string(number) + ": " + why);
    };
    if (!line) return refusal("not a GEDCOM line");
    if (previous_level < 0 && line->level != 0) {
      return refusal("the first record does not start at level 0");
    }
    // A level may rise by one at most but fall by any amount: 0 then 2 is refused, 3 then 0 is
    // not.
    if (line->level > previous_level + 1) {
      return refusal("level " + std::to_string(line->level) + " follows level " +
                     std::to_string(previous_level));
    }
    previous_level = line->level;
    Status taken = reader.Take(*line);
    if (!taken.ok()) return refusal(taken.message());
  }
  if (tree->individuals.empty()) return Status::Invalid("no INDI records");
  reader.Resolve();
  reader.NoteLinkFaults();
  // Names are settled before the character notes are made, since this step changes both the names
  // and the counts that those notes read.
  reader.NameTheNameless();
  reader.NoteUnknownCharacters();
  reader.NoteChangedCharacters();
  return Status::Ok();
}

}  // namespace torv::gedcom
