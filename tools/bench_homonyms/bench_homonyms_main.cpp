// torvbenchhomonyms DIR: writes a database of 16,000 couples into DIR for the book benchmark:
// every wife is Mary Brown, married to an Olaf Olafsson, so the book's 16,000 see lines under
// BROWN are one and the same and are set once; every person has one reference of an Ancestor
// Report, and the INDEX is sorted by name with married surnames on.
#include <iostream>
#include <string>
#include <vector>

#include "session/command_line.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/torvsample/family_sample.h"

namespace {

constexpr torv::ProgramUsage kUsage = {
    "torvbenchhomonyms",
    "usage: torvbenchhomonyms DIR\n"
    "       torvbenchhomonyms --help | --version\n"
    "Writes 16,000 couples, every wife a Mary Brown married to an Olaf Olafsson, with one\n"
    "reference each, into DIR.\n"};

constexpr int kCouples = 16000;
constexpr int kReferencesPerPage = 40;

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words;  // DIR
  if (auto status = torv::ReadCommandLine({argv + 1, argv + argc}, kUsage, {}, 1, &words)) {
    return *status;
  }
  if (words.empty()) return torv::CommandLineFault(kUsage, "DIR is missing");
  torv::dbwriter::Database db;
  for (int c = 0; c < kCouples; ++c) {
    auto born = static_cast<int16_t>(1700 + c % 250);
    int16_t husband = db.AddPerson(
        {.given_names = "Olaf", .surname = "Olafsson", .sex = 'M', .birth_year = born});
    int16_t wife =
        db.AddPerson({.given_names = "Mary", .surname = "Brown", .sex = 'F', .birth_year = born});
    db.AddMarriage(husband, wife);
  }
  for (int16_t p = 1; p <= 2 * kCouples; ++p) {
    db.reference.references.push_back(
        {.person = p,
         .offset2 = 0,
         .offset4 = 0,
         .first_number = static_cast<int16_t>(p / kReferencesPerPage + 1),
         .second_number = static_cast<int16_t>(p % 99 + 1)});
  }
  db.reference.last_page = static_cast<int16_t>(2 * kCouples / kReferencesPerPage + 1);
  torv::sample::SortIndexByName(db);
  torv::Status written = torv::dbwriter::WriteToFolder(words[0], torv::dbwriter::Encode(db));
  if (!written.ok()) {
    std::cerr << "torvbenchhomonyms: " << written.message() << "\n";
    return 1;
  }
  return 0;
}
