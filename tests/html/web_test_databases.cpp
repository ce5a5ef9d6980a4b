// Writes random databases for the web index's browser test: DIR/random-N/ holds the five files of
// a database and persons.json, what the test checks the pages against: each person's RID, given
// names, the surnames the entry may stand under (the own and each husband's), and whether the
// living rule must hide the person ("living": no death, born less than 60 years ago), must show
// them ("dead": a death recorded) or may do either near the 100 years' bound ("either").
//
//   web_test_databases DIR COUNT
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "tools/dbwriter/database_writer.h"

namespace torv {
namespace {

// Turns CP437 text into a quoted JSON string in UTF-8. The cast keeps bytes from 0x80 up from
// becoming negative where char is signed. The byte 0x8F, for one, becomes Å, which takes two bytes
// in the result.
std::string Json(std::string_view cp437) {
  std::string utf8 = "\"";
  for (char c : cp437) {
    char32_t code_point = Cp437ToUnicode(static_cast<uint8_t>(c));
    if (code_point == '"' || code_point == '\\') {
      utf8 += '\\';
      utf8 += static_cast<char>(code_point);
    } else {
      AppendUtf8(utf8, code_point);
    }
  }
  return utf8 + "\"";
}

// Cuts first and drops the blanks after, so that a blank left at the cut goes too. At a width of
// 20 "Wolfeschlegelsteinhausen" becomes "Wolfeschlegelsteinha".
std::string Trimmed(std::string text, size_t width) {
  if (text.size() > width) text.resize(width);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

struct Generated {
  dbwriter::Database db;
  // Runs parallel to the persons of the database: position p belongs to RID p + 1.
  std::vector<std::vector<std::string>> surnames;  // by person: own, then each husband's
};

// Names with the marks HTML must escape, accents, blanks, an apostrophe and a particle.
Generated RandomDatabase(std::mt19937& random, int this_year) {
  // These are CP437 bytes, not UTF-8: 0x8F is Å, 0x94 is ö, 0x81 is ü, 0x99 is Ö and, among the
  // given names, 0x90 is É. The empty names give persons without a surname or given name.
  static const char* const kSurnames[] = {"Ashworth",
                                          "Bramley",
                                          "Brook",
                                          "Cole",
                                          "\x8fngstr\x94m",
                                          "M\x81ller",
                                          "",
                                          "O'Neill",
                                          "van Dyke",
                                          "<b>Bold</b>",
                                          "Smith & Sons",
                                          "Quote\"s",
                                          "Wolfeschlegelsteinhausen",
                                          "\x99sterberg",
                                          "Zeta"};
  static const char* const kGiven[] = {"Alice",      "Mary Ann",         "John",
                                       "",           "Thomas",           "\x90lise",
                                       "<i>Tom</i>", "Jack \"Jo\" & Ed", "Maximilianus Augustinus"};
  // Gives 0 to n - 1, so n must be above 0. The standard fixes the numbers of mt19937 but not
  // those of its distributions, hence the plain remainder.
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  Generated made;
  int persons = 2 + pick(60);
  for (int p = 0; p < persons; ++p) {
    dbwriter::Person person;
    person.surname = kSurnames[pick(std::size(kSurnames))];
    person.given_names = kGiven[pick(std::size(kGiven))];
    person.sex = pick(2) != 0 ? 'M' : 'F';
    int age = pick(4) == 0 ? -1 : pick(400);  // -1: no birth year
    person.birth_year = static_cast<int16_t>(age < 0 ? 0 : this_year - age);
    // Month times 100 plus day, so 312 is 12 March; 0 stands for no month and day. Days end at 28
    // so that every month has them.
    person.birth_month_day =
        static_cast<int16_t>(pick(2) == 0 ? 0 : (1 + pick(12)) * 100 + 1 + pick(28));
    // Anyone older than 110 gets a death, so no one far past the bound of 100 years is left
    // without one.
    bool died = age > 110 || pick(3) == 0;
    // Takes off at most the age, so the death doesn't come before the birth year. Without a birth
    // year the age is -1, the pick is from one value and the death falls in this year. The lower
    // limit of 1 keeps a death from turning into 0, which means none.
    person.death_year =
        static_cast<int16_t>(died ? std::max(1, this_year - pick(std::max(age, 0) + 1)) : 0);
    person.date_marks = static_cast<uint8_t>(pick(256) & 0xF0);
    made.db.AddPerson(person);
    // Cut to 20 characters, as the test must expect the surname as the index can show it, not as
    // it was picked.
    made.surnames.push_back({Trimmed(person.surname, 20)});
  }
  for (int m = 0; m < persons / 3; ++m) {
    int16_t wife = static_cast<int16_t>(1 + pick(persons));
    int16_t husband = static_cast<int16_t>(1 + pick(persons));
    // RIDs count from 1 and the vector from 0. A pair whose sexes don't fit is dropped, so there
    // may be fewer marriages than a third of the persons. The check also rules out a person
    // married to themselves.
    if (made.db.persons[wife - 1].sex == 'F' && made.db.persons[husband - 1].sex == 'M') {
      made.db.AddMarriage(husband, wife);
      // Added whatever MarriedNameFlag is drawn below, since the list holds the surnames an entry
      // may stand under, not those it must.
      made.surnames[wife - 1].push_back(made.surnames[husband - 1].front());
    }
  }
  made.db.index.MarriedNameFlag = pick(2) != 0;
  made.db.index.raw_key_codes = pick(6) == 0 ? std::vector<uint8_t>{8} : std::vector<uint8_t>{1, 3};
  for (int p = 1; p <= persons; ++p) made.db.index.persons.push_back(static_cast<int16_t>(p));
  made.db.reference.report_type = 1;
  made.db.reference.last_page = static_cast<int16_t>(10 + pick(300));
  // Every person has a reference, so that every person is in the index.
  for (int p = 1; p <= persons; ++p) {
    // The count is drawn once, before the first round; a draw in the condition would change the
    // limit each time.
    for (int r = 0, count = 1 + pick(3); r < count; ++r) {
      dbwriter::Reference reference;
      reference.person = static_cast<int16_t>(p);
      reference.offset2 = static_cast<int16_t>(-pick(5));
      reference.first_number = static_cast<int16_t>(1 + pick(300));
      reference.second_number = static_cast<int16_t>(pick(120));
      made.db.reference.references.push_back(reference);
    }
  }
  return made;
}

std::string PersonsJson(const Generated& made, int this_year) {
  std::string json = "[\n";
  for (size_t p = 0; p < made.db.persons.size(); ++p) {
    const dbwriter::Person& person = made.db.persons[p];
    // The order decides: a death wins over any birth year. Without a death, a missing birth year
    // counts as living too. If this year is 2027, a birth in 1968 gives "living" and one in 1967
    // gives "either".
    const char* living = person.death_year != 0                                         ? "dead"
                         : person.birth_year != 0 && person.birth_year > this_year - 60 ? "living"
                         : person.birth_year == 0                                       ? "living"
                                                                                        : "either";
    json += "{\"rid\": " + std::to_string(p + 1) +
            ", \"given\": " + Json(Trimmed(person.given_names, 30)) + ", \"surnames\": [";
    for (size_t s = 0; s < made.surnames[p].size(); ++s) {
      json += (s ? ", " : "") + Json(made.surnames[p][s]);
    }
    json += "], \"living\": \"" + std::string(living) + "\"}";
    json += p + 1 < made.db.persons.size() ? ",\n" : "\n";
  }
  return json + "]\n";
}

}  // namespace
}  // namespace torv

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: web_test_databases DIR COUNT\n";
    return 2;
  }
  std::time_t now = std::time(nullptr);
  // Read once for the whole run and used both for making the persons and for sorting them into
  // living or dead, so the two can't disagree if the year turns meanwhile.
  int this_year = std::localtime(&now)->tm_year + 1900;
  int count = std::atoi(argv[2]);
  for (int n = 0; n < count; ++n) {
    // The seed is the number of the database, so a larger COUNT adds databases and leaves the
    // picks for the earlier ones as they were. The years still move with the current year.
    std::mt19937 random(static_cast<unsigned>(n));
    torv::Generated made = torv::RandomDatabase(random, this_year);
    std::string folder = std::string(argv[1]) + "/random-" + std::to_string(n);
    // The folder must be there before the files are written into it. One left from an earlier run
    // is no error.
    std::filesystem::create_directories(folder);
    torv::Status written = torv::dbwriter::WriteToFolder(folder, torv::dbwriter::Encode(made.db));
    if (!written.ok()) {
      std::cerr << written.message() << "\n";
      return 1;
    }
    std::ofstream(folder + "/persons.json") << torv::PersonsJson(made, this_year);
  }
  return 0;
}
