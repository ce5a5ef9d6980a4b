// `torvridx print` end to end: the same bytes as F5 with the same answers for a file, a printer
// and the screen, and the runs that print nothing, without a terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "settings/index_options.h"
#include "tests/program/headless_harness.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/stand_ins/default_state.h"

namespace torv::testing {
namespace {

namespace pos = option_position;

bool TorvridxBuilt() { return std::filesystem::exists(BinDir() + "/torvridx"); }

// `count` persons with one reference each in an ancestor report whose last page is
// `last_page`; the first given name holds a character of the PC set (0x81, u with diaeresis),
// and the RELATIVE file makes the first person a parent of the report's subject. The options
// fit the 80-column page and ask the odd/even question; the forms are `forms_length` long.
void Prepare(Sandbox& box, int count, int16_t last_page, const std::string& destination,
             int forms_length = 66) {
  dbwriter::Database db;
  for (int i = 1; i <= count; ++i) {
    std::string given = i == 1 ? "J\x81rgen" : "Person " + std::to_string(i);
    int16_t person = db.AddPerson({.given_names = given, .surname = "Lee"});
    db.index.persons.push_back(person);
    db.reference.references.push_back({.person = person, .second_number = int16_t(i)});
  }
  db.reference.last_page = last_page;
  db.relative.lines = {{.groups = {{.generation = -1, .member_RIDs = {1}}}}};
  ASSERT_TRUE(dbwriter::WriteToFolder(box.dir(), dbwriter::Encode(db)).ok());
  SuiteState state = DefaultSuiteState();
  state.FileNames[0] = destination;
  state.PrinterParams[0][3] = static_cast<char>(forms_length);
  OptionRecord record = DefaultOptionRecord(80);
  record[pos::kIMG - 1] = 0;
  record[pos::kOMG - 1] = 1;
  state.ProgramOptions[4] = std::string(record.begin(), record.end());
  box.SetState(state);
}

std::vector<std::string> Print(const std::vector<std::string>& options) {
  std::vector<std::string> args = {"print"};
  args.insert(args.end(), options.begin(), options.end());
  return args;
}

TEST(BatchPrintProgram, WritesWhatF5WritesForTheSameAnswers) {
  if (!TorvridxBuilt()) GTEST_SKIP() << "torvridx is not built";
  struct {
    const char* destination_kind;
    int persons;
    int forms_length;
    std::vector<std::string> options;
    const char* keys;  // F5's answers, then the key for "END of REPORT..." and F9
    const char* output;
    const char* summary;
    const char* page_shown;
    const char* page_skipped;  // null when every page is printed
  } cases[] = {
      {"a file",
       3,
       66,
       {"--labels", "reference", "--to", "INDEX.TXT"},
       "F5 2 3 Enter 1 Y Enter F9",
       "INDEX.TXT",
       "torvridx: 3 persons, 3 references, 1 page written to INDEX.TXT\n",
       "Page 1",
       nullptr},
      {"a printer",
       3,
       66,
       {"--labels", "relative"},
       "F5 1 2 1 Y Enter F9",
       "LPT1.OUT",
       "torvridx: 3 persons, 3 references, 1 page written to LPT1:\n",
       "Page 1",
       nullptr},
      // Five pages (seven entries on the first, eleven on the others): pages 3 and 5 printed.
      // The persons and references are those of the whole index.
      {"odd pages from page 2",
       45,
       20,
       {"--labels", "reference", "--pages", "odd", "--from", "2", "--to", "INDEX.TXT"},
       "F5 2 3 Enter 2 N CtrlEnd \"2\" Enter Enter F9",
       "INDEX.TXT",
       "torvridx: 45 persons, 45 references, 2 pages written to INDEX.TXT\n",
       "Page 5",
       "Page 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.destination_kind);
    Sandbox box;
    Prepare(box, c.persons, 0, "LPT1:", c.forms_length);
    RunResult batch = box.RunProgram("torvridx", Print(c.options));
    EXPECT_EQ(batch.exit_status, 0) << batch.err;
    EXPECT_EQ(batch.err, c.summary);
    EXPECT_EQ(batch.out, "");
    std::string printed = box.ReadFile(c.output);
    std::filesystem::remove(box.Path(c.output));

    RunResult f5 = box.Run(c.keys);
    EXPECT_EQ(f5.other_lines, std::vector<std::string>{"started: torvmenu"}) << f5.out;
    EXPECT_EQ(printed, box.ReadFile(c.output));
    EXPECT_NE(printed.find(c.page_shown), std::string::npos);
    if (c.page_skipped != nullptr) {
      EXPECT_EQ(printed.find(c.page_skipped), std::string::npos);
    }
  }
}

// Standard output holds the lines that F5 shows on the screen, without a terminal: no TERM, and
// standard input closed.
TEST(BatchPrintProgram, TheScreenIsStandardOutputAndNoTerminalIsNeeded) {
  if (!TorvridxBuilt()) GTEST_SKIP() << "torvridx is not built";
  Sandbox box;
  Prepare(box, 5, 10, "SCRN:");
  box.SetEnv("LC_ALL", "C");  // the PC bytes, as the screen cells hold them
  RunResult batch = box.RunProgram(
      "/bin/sh", {"-c", "unset TERM; exec 0<&-; exec \"$0\" print --labels reference",
                  BinDir() + "/torvridx"});
  EXPECT_EQ(batch.exit_status, 0) << batch.err;
  EXPECT_EQ(batch.err, "torvridx: 5 persons, 5 references, 1 page written to standard output\n");

  RunResult f5 = box.Run("F5 2 1 Y screen Enter F9");
  ASSERT_GE(f5.screens.size(), 1u);
  const ScreenDump& shown = f5.screens[0];
  EXPECT_TRUE(shown.Find("END of REPORT..."));
  std::string text = Cp437TextToUtf8(batch.out);
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  ASSERT_GE(lines.size(), 12u);
  ASSERT_LT(lines.size(), 24u);
  auto trimmed = [](std::string row) { return row.erase(row.find_last_not_of(' ') + 1); };
  for (size_t row = 1; row <= 24; ++row) {
    std::string expected = row <= lines.size() ? trimmed(lines[row - 1]) : "";
    EXPECT_EQ(trimmed(shown.Row(static_cast<int>(row))), expected) << "row " << row;
  }
  EXPECT_NE(text.find("Lee, Jürgen"), std::string::npos);
}

// Standard output in the terminal's character set: a UTF-8 locale gets "Jürgen" in UTF-8, where
// the bytes of the PC set came out as garbage; other locales, and files, keep the PC bytes.
TEST(BatchPrintProgram, ScreenOutputIsInTheLocalesCharacterSet) {
  if (!TorvridxBuilt()) GTEST_SKIP() << "torvridx is not built";
  struct {
    const char* locale;
    const char* name;
  } cases[] = {
      {"C.UTF-8", "Lee, J\xC3\xBCrgen"}, {"C", "Lee, J\x81rgen"}, {"POSIX", "Lee, J\x81rgen"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    Sandbox box;
    Prepare(box, 5, 10, "SCRN:");
    box.SetEnv("LC_ALL", c.locale);
    RunResult screen = box.RunProgram("torvridx", Print({"--labels", "reference"}));
    EXPECT_EQ(screen.exit_status, 0) << screen.err;
    EXPECT_NE(screen.out.find(c.name), std::string::npos) << screen.out;
    RunResult file = box.RunProgram("torvridx", Print({"--labels", "reference", "--to", "X.TXT"}));
    EXPECT_EQ(file.exit_status, 0) << file.err;
    EXPECT_NE(box.ReadFile("X.TXT").find("Lee, J\x81rgen"), std::string::npos);
  }
}

TEST(BatchPrintProgram, ARunThatCannotPrintSaysWhyAndEndsWithItsStatus) {
  if (!TorvridxBuilt()) GTEST_SKIP() << "torvridx is not built";
  struct {
    const char* why;
    bool blank_block;
    std::vector<std::string> options;
    int exit_status;
    std::string err_start;
  } cases[] = {
      {"a write error",
       false,
       {"--labels", "reference", "--to", "/dev/full"},
       1,
       "torvridx: Error writing to /dev/full... (/dev/full: No space left on device)\n"},
      {"a bad argument",
       false,
       {"--pages", "odd", "INDEX.TXT"},
       2,
       "torvridx print: unknown argument INDEX.TXT\nTry 'torvridx print --help'.\n"},
      {"no --labels where F5 asks for them",
       false,
       {"--to", "INDEX.TXT"},
       2,
       "torvridx: the index shows relationship labels"},
      // torvinit is not started: its screens need a terminal.
      {"a blank block", true, {"--labels", "reference"}, 1, "torvridx: no settings block in "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Sandbox box;
    Prepare(box, 3, 0, "LPT1:");
    if (c.blank_block) box.SetState(SuiteState{});
    std::string state = box.StateBytes();
    RunResult run = box.RunProgram("torvridx", Print(c.options));
    EXPECT_EQ(run.exit_status, c.exit_status);
    EXPECT_EQ(run.err.substr(0, c.err_start.size()), c.err_start) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(box.Exists("INDEX.TXT"));
    EXPECT_FALSE(box.Exists("LPT1.OUT"));
    EXPECT_EQ(box.StateBytes(), state);
  }
}

// The message line has room for the program's message only; standard error also names the file
// and says what the machine found.
TEST(BatchPrintProgram, ADataFileFailureNamesTheFileAndTheMachinesReason) {
  if (!TorvridxBuilt()) GTEST_SKIP() << "torvridx is not built";
  struct {
    const char* file;
    bool folder;  // else cut to 3 bytes
    const char* err;
  } cases[] = {
      {"SAMPLE.NAM", true,
       "torvridx: Unable to open file SAMPLE.NAM    ... (SAMPLE.NAM: is a directory)\n"},
      {"SAMPLE.NDX", false,
       "torvridx: Invalid INDEX File... (SAMPLE.NDX: bytes 0 to 14 are not in the file)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Sandbox box;
    Prepare(box, 3, 0, "LPT1:");
    std::filesystem::path file = box.Path(c.file);
    if (c.folder) {
      std::filesystem::remove(file);
      std::filesystem::create_directory(file);
    } else {
      box.WriteFile(c.file, box.ReadFile(c.file).substr(0, 3));
    }
    RunResult run = box.RunProgram("torvridx", Print({"--labels", "reference"}));
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.err, c.err);
  }
}

// As `cat` ends at a closed pipe: no message, and the status of a broken pipe. The index is far
// longer than a pipe holds, so the run meets the closed pipe.
TEST(BatchPrintProgram, AStandardOutputClosedByItsReaderEndsTheRunQuietly) {
  if (!TorvridxBuilt()) GTEST_SKIP() << "torvridx is not built";
  Sandbox box;
  Prepare(box, 3000, 10, "SCRN:");
  RunResult run = box.RunProgram(
      "/bin/sh", {"-c", "{ \"$0\" print --labels reference; echo $? > status; } | head -n 2",
                  BinDir() + "/torvridx"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2);
  EXPECT_EQ(box.ReadFile("status"), "141\n");
}

TEST(BatchPrintProgram, TheUsageShowsTheCommand) {
  if (!TorvridxBuilt()) GTEST_SKIP() << "torvridx is not built";
  Sandbox box;
  RunResult help = box.RunProgram("torvridx", {"--help"});
  EXPECT_NE(help.out.find("       torvridx print [--labels relative|reference]"), std::string::npos)
      << help.out;
  for (const char* option : {"--help", "-h"}) {
    RunResult print_help = box.RunProgram("torvridx", {"print", option});
    EXPECT_EQ(print_help.exit_status, 0) << option;
    EXPECT_EQ(print_help.out.substr(0, 21), "usage: torvridx print") << option;
    EXPECT_NE(print_help.out.find("--fit"), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace torv::testing
