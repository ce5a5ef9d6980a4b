/*
 * Reads GEDCOM bytes into a FamilyTree in two stages. ParseFamilyTree decodes the bytes and feeds
 * them line by line to a TreeReader, which appends persons and families and keeps their pointers
 * as written in raw records beside the tree. After the last line the pointers become indices, and
 * links are completed on both the person's and the family's side, whichever record stated them.
 * Persons without a name are then given one, and the notes on names follow, since they show the
 * names as finally stored.
 */
#include "tools/gedcom_import/family_tree.h"

#include <map>
#include <optional>
#include <unordered_set>

#include "platform/cp437.h"
#include "platform/visible_text.h"
#include "tools/gedcom_import/character_sets.h"
#include "tools/gedcom_import/gedcom_text.h"
#include "tools/gedcom_import/listed_note.h"

namespace torv::gedcom {
namespace {

// The views point into the text being read, so a line is valid only as long as that text.
struct GedcomLine {
  int level = 0;
  std::string_view xref;  // "@I1@" or empty
  std::string_view tag;
  std::string_view value;
};

// Does not skip leading blanks: callers do so first, or they get an empty word. The blank that
// ends the word stays at the front of rest.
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
  // At most two digits, so a level lies in 0 to 99 and cannot overflow.
  if (level.empty() || level.size() > 2) return std::nullopt;
  for (char c : level) {
    if (c < '0' || c > '9') return std::nullopt;
    line.level = line.level * 10 + (c - '0');
  }
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  line.tag = NextWord(rest);
  // In "0 @I1@ INDI" the word after the level is the xref and the next one the tag; in "1 NAME Ann
  // /Lee/" it is the tag itself. An xref with no tag after it is refused below.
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
    // CR LF is taken off as one ending; otherwise its LF would give an extra empty line and throw
    // off the line numbers in error messages.
    bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
    rest.remove_prefix(end + (crlf ? 2 : 1));
  }
  return true;
}

// A link between a person and a family, as one number for a set of links.
uint64_t LinkOf(int person, int family) {
  // The person fills the upper 32 bits and the family the lower: person 1 and family 2 give
  // 0x100000002. The family's cast to 32 bits keeps a negative value from spilling into the
  // person's half.
  return static_cast<uint64_t>(static_cast<uint32_t>(person)) << 32 | static_cast<uint32_t>(family);
}

// The name as the index shows it, for a note: "Given /Surname/".
std::string ShownName(const std::string& given_names, const std::string& surname) {
  return surname.empty() ? given_names : given_names + " /" + surname + "/";
}

// The records' links as written, resolved once the whole file is read.
struct RawIndividual {
  std::vector<std::string> spouse_families, child_families;
  // have_name is set only by a NAME that yields some text, the other two by the first DATE under a
  // BIRT or DEAT.
  bool have_name = false, have_birth = false, have_death = false;
  // The name taken as the file writes it, for the note of names stored in Latin letters; kept
  // only for those.
  std::string written_name;
  int unknown_characters = 0;  // in the name taken
  int not_in_set = 0;
  bool changed = false;
  PcText title;                // the first TITL, for a person without a name
  std::string written_title;   // as written_name, for the title
};
struct RawFamily {
  std::string husband, wife;
  std::vector<std::string> children;
};

// Carries the state between lines: the tag of the open record, the tag of its latest level 1 line,
// and a NAME that may still gain parts. Call Take for the lines in file order, then TakeName once
// for a name still open at the end, then Resolve, and after that NoteLinkFaults and
// NameTheNameless. The notes on characters and Latin forms come last.
class TreeReader {
 public:
  explicit TreeReader(FamilyTree* tree) : tree_(tree) {}

  // Fails at the record past what a database holds.
  Status Take(const GedcomLine& line) {
    // Closes an open name before StartRecord can append a person, because TakeName writes to the
    // last one.
    if (line.level <= 1) TakeName();
    if (line.level == 0) return StartRecord(line);
    if (line.level == 1) {
      // Lines of level 2 are read in the light of this tag, so a DATE counts only below BIRT or
      // DEAT. Levels past 2 are ignored and leave an open name open: a SURN still counts after a
      // level 3 line below GIVN.
      event_ = line.tag;
      if (record_ == "INDI") TakeIndividualLine(line);
      if (record_ == "FAM") TakeFamilyLine(line);
    } else if (line.level == 2 && record_ == "INDI" && line.tag == "DATE") {
      TakeDate(line.value);
    } else if (line.level == 2 && name_open_) {
      TakeNamePart(line);
    }
    return Status::Ok();
  }

  // The NAME just read, with its parts, when it holds a name and the person has none yet.
  void TakeName();

  void Resolve();
  // Persons whose NAME lines hold no name get their title as given names, else "?" as surname.
  void NameTheNameless();
  void NoteUnknownCharacters();
  void NoteBytesNotInTheSet(std::string_view character_set);
  void NoteLatinForms();
  // The notes that gather one kind of fault over the whole file.
  void NoteLinkFaults();

 private:
  Status StartRecord(const GedcomLine& line) {
    // Set for every record, also those not imported, so that the lines below a HEAD or SOUR are
    // not added to the last person or family.
    record_ = line.tag;
    event_ = {};
    if (record_ == "INDI") {
      // Checked before the append, so the 32768th person is refused. The database builder stores
      // person and marriage numbers as int16_t, whose highest value is 32767.
      if (tree_->individuals.size() >= static_cast<size_t>(kMostPersons)) {
        return Status::Invalid("more than 32767 persons; a database holds at most 32767");
      }
      tree_->individuals.push_back({.xref = std::string(line.xref)});
      // Appended together with the tree's entry, so that one index finds a person in both lists;
      // the families below work the same way.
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
    if (xref.empty()) return;
    // emplace leaves an existing entry alone, so the first record with an identifier keeps it and
    // pointers lead there. A later record with the same one stays in the tree and is listed for a
    // note.
    if (!numbers.emplace(std::string(xref), static_cast<int>(index)).second) {
      repeated_records_.Add(VisibleText(xref));
    }
  }

  void TakeIndividualLine(const GedcomLine& line) {
    Individual& person = tree_->individuals.back();
    RawIndividual& raw = raw_individuals_.back();
    std::string value(TrimBlanks(line.value));
    if (line.tag == "NAME" && !raw.have_name) {
      // The assignment also clears the parts of an earlier NAME that held no name, so they cannot
      // mix with this one.
      name_ = {.value = value};
      name_open_ = true;
    } else if (line.tag == "TITL" && raw.title.text.empty()) {
      raw.title = ToPcCharacters(value, transliterator_);
      if (raw.title.changed) raw.written_title = value;
    } else if (line.tag == "SEX") {
      // Only the first letter counts, in either case: "female" gives 'F'. Anything but M or F
      // becomes a blank, and a later SEX line replaces an earlier one.
      char sex = value.empty() ? ' ' : AsciiUpper(value)[0];
      person.sex = (sex == 'M' || sex == 'F') ? sex : ' ';
    } else if (line.tag == "FAMS") {
      raw.spouse_families.push_back(value);
    } else if (line.tag == "FAMC") {
      raw.child_families.push_back(value);
    }
  }

  void TakeNamePart(const GedcomLine& line) {
    std::string value(TrimBlanks(line.value));
    for (auto [tag, part] : {std::pair{"GIVN", &name_.given}, std::pair{"SURN", &name_.surname},
                             std::pair{"SPFX", &name_.surname_prefix},
                             std::pair{"NSFX", &name_.suffix}, std::pair{"NPFX", &name_.prefix}}) {
      // The first value with text wins for each part; an empty one leaves room for a later line.
      if (line.tag == tag && part->empty()) *part = value;
    }
  }

  void TakeFamilyLine(const GedcomLine& line) {
    RawFamily& raw = raw_families_.back();
    std::string value(TrimBlanks(line.value));
    // The first HUSB and the first WIFE with a value stay. Another spouse can still join the
    // family through a FAMS of their own, in LinkSpouse.
    if (line.tag == "HUSB" && raw.husband.empty()) raw.husband = value;
    if (line.tag == "WIFE" && raw.wife.empty()) raw.wife = value;
    if (line.tag == "CHIL") raw.children.push_back(value);
  }

  // The first BIRT (DEAT) that has a date gives the birth (death) date.
  void TakeDate(std::string_view value) {
    Individual& person = tree_->individuals.back();
    RawIndividual& raw = raw_individuals_.back();
    bool birth = event_ == "BIRT", death = event_ == "DEAT";
    // The first DATE closes the event whatever ParseGedcomDate makes of it, so a date under a
    // second BIRT is passed over.
    if ((birth && raw.have_birth) || (death && raw.have_death) || (!birth && !death)) return;
    (birth ? raw.have_birth : raw.have_death) = true;
    (birth ? person.birth : person.death) = ParseGedcomDate(value);
  }

  // Gives the index of the record with that xref, or kNobody after listing the pointer, as in
  // "@F1@ to @I9@". The result kNobody stands for a missing family as well as a missing person.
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
  std::string record_, event_;
  bool name_open_ = false;  // level 2 lines may add parts to the person's NAME just read
  GedcomNameParts name_;    // that NAME
  // Entry i belongs to tree_->individuals[i], and likewise for the families.
  std::vector<RawIndividual> raw_individuals_;
  std::vector<RawFamily> raw_families_;
  std::map<std::string, int, std::less<>> individual_numbers_, family_numbers_;
  // The links made, each once: a family's spouses and children, a person's families.
  std::unordered_set<uint64_t> family_spouses_, family_children_, person_spouse_families_,
      person_child_families_;
  ListedItems repeated_records_, missing_records_, third_spouses_;
};

// Completes the link on both sides and can be repeated for a link already made. A person of sex F
// tries the wife slot first, anyone else the husband slot, and each falls back to the other: of
// two men who name a family without spouses, the first becomes husband and the second takes the
// wife slot.
void TreeReader::LinkSpouse(int person, int family) {
  Family& f = tree_->families[family];
  if (family_spouses_.insert(LinkOf(person, family)).second) {
    bool wife = tree_->individuals[person].sex == 'F';
    int& slot = wife ? f.wife : f.husband;
    int& other = wife ? f.husband : f.wife;
    if (slot == kNobody) {
      slot = person;
    } else if (other == kNobody) {
      other = person;
    } else {
      // Takes back the insert above: were it left in, a later call for the same pair would skip
      // the slots and give the person a family that does not hold them.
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

// The two sides have separate sets because Resolve fills a family's children from CHIL before the
// persons' side exists; a link known on one side may still be missing on the other.
void TreeReader::LinkChild(int person, int family) {
  if (family_children_.insert(LinkOf(person, family)).second) {
    tree_->families[family].children.push_back(person);
  }
  if (person_child_families_.insert(LinkOf(person, family)).second) {
    tree_->individuals[person].child_families.push_back(family);
  }
}

// Works in three passes whose order decides who comes first. The families' own HUSB, WIFE and CHIL
// lines fill the family side, so a stated spouse has the slot before any FAMS is looked at. The
// persons' FAMS and FAMC follow in the order written, which makes the first resolved family the
// front entry that Father, Mother and the database builder use. The last pass adds links that only
// the family states.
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
      // Without this entry the husband's own FAMS would look for a slot again and, finding his
      // taken, put him in an empty wife slot too.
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
  // The spouses and children met here are already in the families' sets, so the calls add only to
  // the persons' side, and the list of children does not grow while it is walked.
  for (size_t f = 0; f < families.size(); ++f) {
    int family = static_cast<int>(f);
    for (int spouse : {families[f].husband, families[f].wife}) {
      if (spouse != kNobody) LinkSpouse(spouse, family);
    }
    for (size_t c = 0; c < families[f].children.size(); ++c) {
      LinkChild(families[f].children[c], family);
    }
  }
}

// Needs Resolve first, which finds the missing records and third spouses; repeated identifiers
// were gathered during reading.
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

void TreeReader::TakeName() {
  if (!name_open_) return;
  name_open_ = false;
  Individual& person = tree_->individuals.back();
  RawIndividual& raw = raw_individuals_.back();
  std::string given_names, surname;
  ComposeGedcomName(name_, &given_names, &surname);
  // Returns with have_name still false, so that a later NAME, or else the title, can supply the
  // name.
  if (given_names.empty() && surname.empty()) return;
  raw.have_name = true;
  PcText given = ToPcCharacters(given_names, transliterator_);
  PcText family = ToPcCharacters(surname, transliterator_);
  person.given_names = given.text;
  person.surname = family.text;
  raw.unknown_characters = given.unknown + family.unknown;
  raw.not_in_set = given.not_in_set + family.not_in_set;
  raw.changed = given.changed || family.changed;
  if (raw.changed) {
    // When the NAME line itself is empty and the name came from parts such as GIVN and SURN, the
    // written form is put together from them.
    raw.written_name = name_.value.empty() ? ShownName(given_names, surname) : name_.value;
  }
}

void TreeReader::NameTheNameless() {
  std::vector<std::string> nameless;
  for (size_t p = 0; p < tree_->individuals.size(); ++p) {
    Individual& person = tree_->individuals[p];
    RawIndividual& raw = raw_individuals_[p];
    if (raw.have_name) continue;
    std::string surname;
    SplitGedcomName(raw.title.text, &person.given_names, &surname);
    if (!person.given_names.empty()) {
      // The title's counts replace the person's, so the later notes on characters cover a title
      // used as a name. That is why this runs before them.
      raw.unknown_characters = raw.title.unknown;
      raw.not_in_set = raw.title.not_in_set;
      raw.changed = raw.title.changed;
      raw.written_name = raw.written_title;
    } else {
      person.surname = "?";
    }
    // Only one of the two holds text here, the title or the "?", so joining them shows whichever
    // is stored.
    nameless.push_back(PersonItem(person.xref, person.given_names + person.surname));
  }
  if (nameless.empty()) return;
  tree_->notes.push_back(ListedNote(
      Counted(nameless.size(), "person without a name is", "persons without a name are") +
          " indexed under the title, or under \"?\" without one",
      nameless));
}

// The persons whose names count() > 0, by the name stored, and the sum of the counts.
template <typename Count>
std::pair<size_t, ListedItems> NamesCounted(const FamilyTree& tree,
                                            const std::vector<RawIndividual>& raw, Count count) {
  // Counts characters or bytes, while the list counts persons: two persons with 2 and 1 unknown
  // characters give a total of 3 and two items.
  size_t total = 0;
  ListedItems persons;
  for (size_t p = 0; p < tree.individuals.size(); ++p) {
    const Individual& person = tree.individuals[p];
    int n = count(raw[p]);
    if (n == 0) continue;
    total += static_cast<size_t>(n);
    persons.Add(PersonItem(person.xref, ShownName(person.given_names, person.surname)));
  }
  return {total, persons};
}

void TreeReader::NoteUnknownCharacters() {
  auto [characters, persons] = NamesCounted(
      *tree_, raw_individuals_, [](const RawIndividual& raw) { return raw.unknown_characters; });
  if (persons.empty()) return;
  tree_->notes.push_back(
      ListedNote(Counted(characters, "character of a name has", "characters of names have") +
                     " no Latin form and became \"?\"",
                 persons));
}

// character_set names the set the bytes were read in, which can differ from the one the header
// declares.
void TreeReader::NoteBytesNotInTheSet(std::string_view character_set) {
  auto [bytes, persons] = NamesCounted(*tree_, raw_individuals_,
                                       [](const RawIndividual& raw) { return raw.not_in_set; });
  if (persons.empty()) return;
  tree_->notes.push_back(ListedNote(Counted(bytes, "byte of a name is", "bytes of names are") +
                                        " no character of " + std::string(character_set) +
                                        " and became \"?\"",
                                    persons));
}

void TreeReader::NoteLatinForms() {
  ListedItems names;
  for (size_t p = 0; p < tree_->individuals.size(); ++p) {
    const Individual& person = tree_->individuals[p];
    const RawIndividual& raw = raw_individuals_[p];
    if (!raw.changed) continue;
    // The written name is still UTF-8, but the stored one is in the PC character set and must be
    // converted for the note.
    names.Add(VisibleText(person.xref) + " " + VisibleText(raw.written_name) + " \u2192 " +
              Cp437TextToUtf8(ShownName(person.given_names, person.surname)));
  }
  if (names.empty()) return;
  tree_->notes.push_back(ListedNote(Counted(names.count(), "name holds", "names hold") +
                                        " characters that the PC character set lacks and " +
                                        (names.count() == 1 ? "is" : "are") +
                                        " stored in Latin letters (as written \u2192 as stored)",
                                    names));
}

}  // namespace

// Accepts an identifier with or without its signs: "I1" is looked up as "@I1@". The search runs in
// file order, so of persons with the same xref it finds the first, the one pointers lead to as
// well.
int FamilyTree::Find(std::string_view xref) const {
  std::string wanted(xref);
  if (wanted.empty() || wanted.front() != '@') wanted = "@" + wanted + "@";
  for (size_t p = 0; p < individuals.size(); ++p) {
    if (individuals[p].xref == wanted) return static_cast<int>(p);
  }
  return kNobody;
}

// Looks only at the first family the person is a child in, and gives kNobody without such a family
// or when its husband slot is empty. person must be a valid index, not kNobody.
int FamilyTree::Father(int person) const {
  const auto& families_of = individuals[person].child_families;
  return families_of.empty() ? kNobody : families[families_of.front()].husband;
}

int FamilyTree::Mother(int person) const {
  const auto& families_of = individuals[person].child_families;
  return families_of.empty() ? kNobody : families[families_of.front()].wife;
}

Status ParseFamilyTree(std::string_view bytes, FamilyTree* tree) {
  *tree = {};
  // Must outlive the loop below, since the lines are views into its converted text, or into bytes
  // when nothing was converted.
  DecodedGedcom decoded = DecodeGedcom(bytes);
  if (!decoded.note.empty()) tree->notes.push_back(decoded.note);
  std::string_view text = decoded.text;
  TreeReader reader(tree);
  int previous_level = -1;
  int number = 0;
  for (std::string_view text_line; NextLine(text, &text_line);) {
    // Blank lines are counted before they are skipped, so that the number in a refusal matches the
    // line in the file.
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
    // A level may fall by any amount but rise only by one: 0, 1, 2, 0 passes, while 0, 2 is
    // refused.
    if (line->level > previous_level + 1) {
      return refusal("level " + std::to_string(line->level) + " follows level " +
                     std::to_string(previous_level));
    }
    previous_level = line->level;
    Status taken = reader.Take(*line);
    if (!taken.ok()) return refusal(taken.message());
  }
  // The last person's NAME may have no line of level 0 or 1 after it to close it.
  reader.TakeName();
  if (tree->individuals.empty()) return Status::Invalid("no INDI records");
  reader.Resolve();
  reader.NoteLinkFaults();
  reader.NameTheNameless();
  reader.NoteBytesNotInTheSet(decoded.character_set);
  reader.NoteUnknownCharacters();
  reader.NoteLatinForms();
  return Status::Ok();
}

}  // namespace torv::gedcom
