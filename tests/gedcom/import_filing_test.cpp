// The INDEX an import writes files names as the book does, with the same choices: word by word
// or letter by letter, apostrophes passed over, Mc as Mac, particles after the name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/gedcom_import/gedcom_import.h"

namespace torv::gedcom {
namespace {

constexpr const char* kTree =
    "0 HEAD\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Ann /O'Brien/\n"
    "0 @I2@ INDI\n1 NAME Ann /Oakes/\n"
    "0 @I3@ INDI\n1 NAME Ann /Obst/\n"
    "0 @I4@ INDI\n1 NAME Ann /Le Jeune/\n"
    "0 @I5@ INDI\n1 NAME Ann /Leacock/\n"
    "0 @I6@ INDI\n1 NAME Ann /McAdam/\n"
    "0 @I7@ INDI\n1 NAME Ann /Mason/\n"
    "0 @I8@ INDI\n1 NAME Ann /van Dijk/\n"
    "0 @I9@ INDI\n1 NAME Ann /Eccles/\n";

std::vector<std::string> IndexedSurnames(const FilingChoice& filing) {
  ImportResult result;
  EXPECT_TRUE(ImportGedcom(kTree, {.subject = "I1", .filing = filing}, &result).ok());
  std::vector<std::string> surnames;
  for (int16_t p : result.database.index.persons) {
    std::string surname = result.database.persons[p - 1].surname;
    surnames.push_back(surname.substr(0, surname.find_last_not_of(' ') + 1));
  }
  return surnames;
}

TEST(ImportFiling, TheIndexFilesAsTheBookDoes) {
  FilingChoice word;
  EXPECT_EQ(IndexedSurnames(word),
            (std::vector<std::string>{"Eccles", "Le Jeune", "Leacock", "Mason", "McAdam", "Oakes",
                                      "O'Brien", "Obst", "van Dijk"}));
  FilingChoice letter_mac;
  letter_mac.mode = FilingMode::kLetterByLetter;
  letter_mac.mac = true;
  EXPECT_EQ(IndexedSurnames(letter_mac),
            (std::vector<std::string>{"Eccles", "Leacock", "Le Jeune", "McAdam", "Mason", "Oakes",
                                      "O'Brien", "Obst", "van Dijk"}));
  // "van Dijk" under D, "Le Jeune" under J.
  FilingChoice after;
  after.particles = ParticlePlace::kAfter;
  EXPECT_EQ(IndexedSurnames(after),
            (std::vector<std::string>{"van Dijk", "Eccles", "Le Jeune", "Leacock", "Mason",
                                      "McAdam", "Oakes", "O'Brien", "Obst"}));
}

}  // namespace
}  // namespace torv::gedcom
