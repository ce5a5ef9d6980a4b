// The persons and families of a GEDCOM 5.5 file, as far as the database needs them: names, sex,
// birth and death dates, and the links between persons and families.
//
// Links are taken from both sides, so a child named only in its INDI record still belongs to the
// family: a family's children are its CHIL lines in order, then the persons whose FAMC names it;
// a person's families are the FAMS (FAMC) lines in order, then the families that name the person
// as a spouse (child) without the person's record naming them. Pointers to records that do not
// exist are left out and told in `notes`.
//
// The file may be in any GEDCOM character set (character_sets.h); its set is told in `notes` when
// the bytes contradict the header. A person's name is the first NAME that holds one, with its
// GIVN, SURN, SPFX, NSFX and NPFX parts. A person without one is indexed under the title (TITL)
// as given names, or under the surname "?" without a title, and listed in `notes`, as are the
// names with bytes that were no character of the file's set, those with characters that have no
// Latin form, and those stored in Latin letters (the PC character set lacks their characters),
// written as the file has them and as they are stored.
//
// The reading stops with a refusal at the first person or family record past what a database
// holds, so that memory stays within what a database keeps whatever the file's size, and links
// are made in time linear in the number of link lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"
#include "tools/gedcom_import/gedcom_date.h"

namespace torv::gedcom {

inline constexpr int kNobody = -1;
inline constexpr int kMostPersons = 32767;   // the NAME header's 16-bit person count
inline constexpr int kMostFamilies = 32767;  // the NAME record's 16-bit marriage number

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

// Reads a GEDCOM file's bytes. A line that is not a GEDCOM line or whose level jumps by more than
// one, and the record of person or family kMostPersons + 1, are refused with the line number.
Status ParseFamilyTree(std::string_view text, FamilyTree* tree);

}  // namespace torv::gedcom
