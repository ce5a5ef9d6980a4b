// The small report that the end-to-end tests of the output path print: three persons with one
// reference each in an ancestor report of ten pages, the printer destination "LPT1:" as the main
// screen's five-character field holds it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "settings/index_options.h"
#include "tests/program/headless_harness.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/stand_ins/default_state.h"

namespace torv::testing {

// With `fits` the options' columns fit the 80-column page and the outside margin asks the
// odd/even question; without, the page width question comes. With `unreadable_reference` the
// last reference's chain leads to a person the NAME file does not hold: the REFERENCE file passes
// its check and is refused only when it is read for printing, after the report file was opened.
// `first_given_names` names the first person instead of "Person 1".
inline void PrepareThreePersonReport(Sandbox& box, bool fits, bool unreadable_reference = false,
                                     const std::string& first_given_names = "Person 1") {
  namespace pos = option_position;
  dbwriter::Database db;
  for (int i = 1; i <= 3; ++i) {
    std::string given = i == 1 ? first_given_names : "Person " + std::to_string(i);
    int16_t person = db.AddPerson({.given_names = given, .surname = "Lee"});
    db.index.persons.push_back(person);
    db.reference.references.push_back({.person = person, .second_number = int16_t(i)});
  }
  db.reference.last_page = 10;
  if (unreadable_reference) db.reference.references.back().chain = 99;
  ASSERT_TRUE(dbwriter::WriteToFolder(box.dir(), dbwriter::Encode(db)).ok());
  SuiteState state = DefaultSuiteState();
  state.FileNames[0] = "LPT1:";
  OptionRecord record = DefaultOptionRecord(80);
  if (fits) {
    record[pos::kIMG - 1] = 0;
    record[pos::kOMG - 1] = 1;
  }
  state.ProgramOptions[4] = std::string(record.begin(), record.end());
  box.SetState(state);
}

}  // namespace torv::testing
