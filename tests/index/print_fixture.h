// The common ground of the F5 task's tests: a session on a scripted console over a memory file
// system that holds a database from the database writer, the option record, and the report as
// it was written.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "index/print_index.h"
#include "platform/file_system.h"
#include "screens/screen_print_dialog.h"
#include "screens/screen_stream.h"
#include "session/session.h"
#include "settings/index_options.h"
#include "tests/support/script_keys.h"
#include "tests/support/scripted_console.h"
#include "tests/support/test_suite_state.h"
#include "tools/dbwriter/database_writer.h"

namespace torv::testing {

// Ann and Tom Lee of the column-order goldens: Ann born 5 Dec 1901 and died 1980 (the date
// marked "!"), Tom born 1930 with RID 4711, in the INDEX file's order Tom, Ann under the sort
// keys `raw_key_codes`; an ancestor report's references, Ann's the second, a mother's.
inline void AddAnnAndTomLee(dbwriter::Database& db, std::vector<uint8_t> raw_key_codes) {
  int16_t ann = db.AddPerson({.given_names = "Ann",
                              .surname = "Lee",
                              .sex = 'F',
                              .birth_year = 1901,
                              .birth_month_day = 1205,
                              .death_year = 1980,
                              .date_marks = dbwriter::kDeathMarkHigh});
  int16_t tom = db.AddPerson(
      {.given_names = "Tom", .surname = "Lee", .sex = 'M', .birth_year = 1930, .RID = 4711});
  db.index = {.raw_key_codes = std::move(raw_key_codes), .persons = {tom, ann}};
  db.reference.references = {{.person = ann, .offset2 = -1, .offset4 = -1, .second_number = 2},
                             {.person = tom, .second_number = 1}};
}

class PrintFixture : public ::testing::Test {
 protected:
  PrintFixture() : session(console, files, suite) {
    suite = TestSuiteState();
    // Lines end with a line feed alone (added for files); pages with a form feed.
    suite.PrinterParams[4] = "\f";
    session.fwidth = 80;
    session.flength = 66;
    options.working = DefaultOptionRecord(80);
    dbwriter::SetFileNames(suite);
    suite.FileNames[slot::kPrinterDestination] = "PRINTER.OUT   ";
    suite.FileNames[slot::kReportFile] = "INDEX.TXT     ";
  }

  void Flag(int position, bool on) { options.working[position - 1] = on ? 'Y' : 'N'; }
  void Byte(int position, int value) {
    options.working[position - 1] = static_cast<uint8_t>(value);
  }
  void Int16(int position, int value) { StoreRecordInt16(options.working, position, value); }

  // Writes the database's files and runs the task.
  EntryPoint Print() {
    dbwriter::AddToMemory(files, dbwriter::Encode(db));
    return RunTask().next;
  }
  // Runs the task on the files as they are, with the screen as the menu gives it.
  PrintTaskEnd RunTask() {
    PrintContext context = ScreenPrintContext(session);
    return PrintIndex(context, dialog, options, report_info);
  }
  // A run to the report file: `answers` to the opening questions (such as "23": labels from the
  // REFERENCE file, to the report file), Enter on the file name as it stands, Y to start at the
  // beginning, and Enter at the last wait (END of REPORT..., or a message).
  void AnswerForFileRun(std::string_view answers) {
    console.Type(answers);
    console.Press({script_keys::kEnterKey});
    console.Type("Y");
    console.Press({script_keys::kEnterKey});
  }
  // A fresh console for another run within the same test.
  void NewConsole() { console = ScriptedConsole(WhenUsedUp::kThrow); }
  std::string Written(const std::string& name) {
    auto found = files.files().find(name);
    return found == files.files().end() ? std::string() : found->second;
  }

  // A wait after the last key throws ScriptUsedUp, so a test that would hang fails instead.
  ScriptedConsole console{WhenUsedUp::kThrow};
  MemoryFileSystem files;
  SuiteState suite;
  Session session;
  ScreenPrintDialog dialog{session};
  OptionState options;
  ReportInfo report_info;
  dbwriter::Database db;
};

// Golden files live in tests/index/golden. With TORV_UPDATE_GOLDEN=1 in the environment the
// test writes the file instead of comparing, to be checked by eye before it is committed.
inline void ExpectGolden(const std::string& name, const std::string& actual) {
  std::string path = std::string(TORV_SOURCE_DIR) + "/tests/index/golden/" + name;
  const char* update = std::getenv("TORV_UPDATE_GOLDEN");
  if (update != nullptr && std::string_view(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "missing golden file " << path;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(actual, expected.str()) << "differs from " << path;
}

// The report split at its form feeds (the text after the last one is the last element).
inline std::vector<std::string> Pages(const std::string& report) {
  std::vector<std::string> pages;
  size_t start = 0;
  for (size_t feed; (feed = report.find('\f', start)) != std::string::npos; start = feed + 1) {
    pages.push_back(report.substr(start, feed + 1 - start));
  }
  pages.push_back(report.substr(start));
  return pages;
}

}  // namespace torv::testing
