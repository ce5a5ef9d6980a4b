// The persons and families of a GEDCOM 5.5 file, as far as the database needs them: names, sex,
// birth and death dates, and the links between persons and families.
//
// Links are taken from both sides, so a child named only in its INDI record still belongs to the
// family: a family's children are its CHIL lines in order, then the persons whose FAMC names it;
// a person's families are the FAMS (FAMC) lines in order, then the families that name the person
// as a spouse (child) without the person's record naming them. Pointers to records that do not
// exist are left out and told in `notes`.
//
// A person's name is the first NAME line that holds one. A person without one is indexed under
// the title (TITL) as given names, or under the surname "?" without a title, and listed in
// `notes`, as are the names with characters that the PC character set has no likeness for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"
#include "tools/gedcom_import/gedcom_date.h"

namespace torv::gedcom {

inline constexpr int kNobody = -1;

struct Individual {
  std::string xref{};         // "@I1@"
  std::string given_names{};  // PC character set, single blanks, "_" turned into blanks
  std::string surname{};
  char sex = ' ';  // 'M', 'F' or blank
  GedcomDate birth{}, death{};
  std::vector<int> spouse_families{};  // FAMS, first marriage first
  std::vector<int> child_families{};   // FAMC, the first one gives the parents
};

struct Family {
  std::string xref{};
  int husband = kNobody;
  int wife = kNobody;
  std::vector<int> children{};
};

struct FamilyTree {
  std::vector<Individual> individuals;  // in file order
  std::vector<Family> families;
  std::vector<std::string> notes;  // what was left out or changed, for the user

  // Index of the person with this xref ("@I1@" or "I1"), or kNobody.
  int Find(std::string_view xref) const;
  // The person's father and mother (kNobody where unknown), from the first child family.
  int Father(int person) const;
  int Mother(int person) const;
};

// Reads a GEDCOM file's text. A line that is not a GEDCOM line or whose level jumps by more than
// one is refused with its line number.
Status ParseFamilyTree(std::string_view text, FamilyTree* tree);

}  // namespace torv::gedcom
