// The F1 and F2 tasks end to end: keys typed into the main screen's file-name and printer fields,
// what the main screen shows afterwards, and what the settings block that F9 hands on holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/program/headless_harness.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/stand_ins/default_state.h"

namespace torv::testing {
namespace {

// A two-person database whose REFERENCE file, SAMPLE.REF, is an ancestor report of ten pages;
// OTHER.REF is a descendant report of twenty pages over the same persons.
void WriteDatabase(Sandbox& box) {
  dbwriter::Database db;
  int16_t ann = db.AddPerson({.given_names = "Ann", .surname = "Lee", .sex = 'F'});
  int16_t bob = db.AddPerson({.given_names = "Bob", .surname = "Lee", .sex = 'M'});
  db.index.persons = {ann, bob};
  db.reference.report_type = 1;
  db.reference.last_page = 10;
  db.reference.references = {{.person = ann, .first_number = 1, .second_number = 1},
                             {.person = bob, .first_number = 2, .second_number = 2}};
  dbwriter::DatabaseBytes bytes = dbwriter::Encode(db);
  // A failed write returns from this helper only, so SetUp still goes on to write the printer
  // table; GoogleTest then skips the test body, because a fatal failure was recorded during SetUp.
  ASSERT_TRUE(dbwriter::WriteToFolder(box.dir(), bytes).ok());
  // Only the report type and last page change before the second encoding, so OTHER.REF holds the
  // same two references as SAMPLE.REF and suits the NAME file already in the folder.
  db.reference.report_type = 2;
  db.reference.last_page = 20;
  box.WriteFile("OTHER.REF", dbwriter::EncodeReferenceFile(db));
}

// Setup 1 at 80 × 66 (code 0), setup 2 at 132 × 88 (code 7, control text 1 the bytes 27 and 69
// ended by a 255, control text 5 holding a 255), setup 3 not set up.
std::string SetupTable() {
  std::vector<dbwriter::PrinterSetup> setups(3);
  setups[0] = {
      .set_up = true, .code = 0, .width = 80, .length = 66, .control = {"", "", "\r\n", "\f", ""}};
  // Control text 1 carries seven filler bytes after its 255 that must not reach the settings
  // block, while text 5 must arrive whole, its 255 included. SetupTwoBringsItsControlTexts expects
  // 2 bytes of the first and all 6 of the last.
  setups[1] = {.set_up = true,
               .code = 7,
               .width = 132,
               .length = 88,
               .control = {std::string("\x1B\x45\xFF\x01\x02\x03\x04\x05\x06\x07", 10), "", "",
                           "\f", std::string("\x1B\xFF\x01\x02\x03\x04", 6)}};
  setups[2] = {.set_up = false, .code = 1, .width = 10, .length = 10, .control = {}};
  return dbwriter::EncodePrinterSetupTable(setups);
}

// Each test starts with its own folder holding the database and the table. F9 writes the settings
// block back, so a test that loops over cases must put `before` back first, or a case would start
// from what the last one stored.
class SettingsScreensProgramTest : public SandboxTest {
 protected:
  void SetUp() override {
    WriteDatabase(box);
    box.WriteFile("TORVPRN.TBL", SetupTable());
  }

  const SuiteState before = DefaultSuiteState();
};

// Pads with blanks to the form in which file names are shown and stored: "OTHER.MSC" has 9
// characters and gets 5 blanks. A text longer than `width` would be cut, since resize works both
// ways.
std::string Padded(std::string text, size_t width = 14) {
  text.resize(width, ' ');
  return text;
}

// The first name has already been left with Enter when Esc comes, so this checks that Esc drops
// the whole form and not just the field under the cursor.
TEST_F(SettingsScreensProgramTest, EscAfterF1KeepsEveryNameAndShowsThemAgain) {
  RunResult run = Run("F1 \"zzz\" Enter \"yyy\" Esc screen F9");
  ASSERT_FALSE(run.screens.empty());
  const ScreenDump& screen = run.screens[0];
  EXPECT_EQ(screen.Text(6, 19, 14), Padded("SAMPLE.NAM"));
  EXPECT_EQ(screen.Text(7, 19, 14), Padded("SAMPLE.MSC"));
  EXPECT_EQ(screen.Text(12, 26, 15), "Ancestor Report");
  EXPECT_EQ(box.ReadState().FileNames, before.FileNames);
}

// The first page number, shown on option page 2 (row 21, columns 44-47), after a name change.
TEST_F(SettingsScreensProgramTest, ANewReferenceFileBringsItsFirstPage) {
  struct Case {
    const char* name;
    std::string keys_in_f1;
    std::string first_page;
    std::string report;
    int slot;
    std::string stored;
  };
  // The typed 40 is the last page + 1 of neither report (10 + 1 = 11, 20 + 1 = 21), so the number
  // shown tells a kept value from a freshly derived one. Names typed in small letters are expected
  // back in capitals.
  const Case cases[] = {
      {"only MISC changed keeps the first page typed", "Enter \"other.msc\" CtrlEnd F1", "  40",
       "Ancestor Report", slot::kMiscFile, "OTHER.MSC"},
      {"a new REFERENCE file takes its last page + 1", "End \"other.ref\" CtrlEnd F1", "  21",
       "Descendant Report", slot::kReferenceFile, "OTHER.REF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box.SetState(before);
    // F4: page 2, its last field (the first page number) set to 40, kept with F1.
    RunResult run = Run("F4 PgDn End \"  40\" F1 F1 " + c.keys_in_f1 + " F4 PgDn screen Esc F9");
    // Fatal on purpose: the lines below index the first screen, which a run that ended early would
    // not have.
    ASSERT_FALSE(run.screens.empty());
    EXPECT_EQ(run.screens[0].Text(21, 44, 4), c.first_page);
    EXPECT_EQ(run.screens[0].Text(12, 26, static_cast<int>(c.report.size())), c.report);
    EXPECT_EQ(box.ReadState().FileNames[c.slot], Padded(c.stored));
  }
}

struct PrinterValues {
  std::string shown_setup, shown_width, shown_length;  // rows 6-7 of the main screen
  // Four bytes in the order setup number, code, width, length. A byte holds at most 255, so a
  // width of 300 has no place here.
  std::string packed;                                  // PrinterParams[0]
};

TEST_F(SettingsScreensProgramTest, PrinterParameters) {
  struct Case {
    const char* name;
    std::string script;
    PrinterValues values;
  };
  // Setup 1, code 0, width 0x50 = 80, length 0x42 = 66. The explicit length of 4 is needed because
  // the code is a zero byte, at which a plain C string would end.
  const std::string unchanged("\x01\x00\x50\x42", 4);
  // In the second case the refused form stays open with "300" in the width field, and typing "2"
  // over its first digit makes 200 (0xC8); setup and length stay as they were. In the first, 0x84
  // = 132 and 0x58 = 88 come from the table.
  const Case cases[] = {
      {"setup 2 with width and length left as shown takes both from setup 2",
       "F2 Tab \"2\" F1 screen F9",
       {"2", "132", " 88", std::string("\x02\x07\x84\x58", 4)}},
      {"a width of 300 is refused and kept for correction to 200",
       "F2 Tab Tab \"300\" F1 \"2\" F1 screen F9",
       {"1", "200", " 66", std::string("\x01\x00\xC8\x42", 4)}},
      {"Esc keeps everything", "F2 \"lpt2:2\" Esc screen F9", {"1", " 80", " 66", unchanged}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box.SetState(before);
    RunResult run = Run(c.script);
    ASSERT_FALSE(run.screens.empty());
    const ScreenDump& screen = run.screens[0];
    EXPECT_EQ(screen.Text(6, 70, 1), c.values.shown_setup);
    EXPECT_EQ(screen.Text(7, 53, 3), c.values.shown_width);
    EXPECT_EQ(screen.Text(7, 66, 3), c.values.shown_length);
    EXPECT_EQ(box.ReadState().PrinterParams[0], c.values.packed);
  }
}

TEST_F(SettingsScreensProgramTest, SetupTwoBringsItsControlTexts) {
  // "scrn:" fills the five-character destination field, so the "2" lands in the setup field
  // without a Tab between them.
  Run("F2 \"scrn:\" \"2\" F1 F9");
  SuiteState after = box.ReadState();
  // Unlike the file names, the destination is expected without trailing blanks.
  EXPECT_EQ(after.FileNames[slot::kPrinterDestination], "SCRN:");
  EXPECT_EQ(after.PrinterParams[1], "\x1B\x45");
  EXPECT_EQ(after.PrinterParams[4], "\f");
  EXPECT_EQ(after.PrinterParams[5], std::string("\x1B\xFF\x01\x02\x03\x04", 6));
}

TEST_F(SettingsScreensProgramTest, SetupMessagesWaitForAKeyAndKeepTheOldSetup) {
  struct Case {
    const char* name;
    bool table_present;
    std::string script;
    std::vector<std::string> messages;  // row 25 of each screen but the last
  };
  const std::string not_ready = "Table for SETUP 3  has not been initialized...";
  const std::string ask = "Place diskette with TORVPRN.TBL    in default drive...";
  // Each script takes one screen per message and one more after the last key. With the table
  // missing, Space tries again and meets the same message, and Esc gives up, so that case has two
  // messages and three screens.
  const Case cases[] = {
      {"an uninitialised setup",
       true,
       "F2 Tab \"3\" F1 screen Space screen F9",
       {std::string(17, ' ') + not_ready}},
      {"a missing table, retried, then given up",
       false,
       "F2 Tab \"2\" F1 screen Space screen Esc screen F9",
       {std::string(12, ' ') + ask, std::string(12, ' ') + ask}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box.SetState(before);
    // The folder is shared by all cases of the loop, so each one writes or removes the table
    // itself and does not depend on their order.
    if (c.table_present) {
      box.WriteFile("TORVPRN.TBL", SetupTable());
    } else {
      std::remove(box.Path("TORVPRN.TBL").c_str());
    }
    RunResult run = Run(c.script);
    // The screen after the last message is read at index messages.size(), so at least one screen
    // more than the messages must exist.
    ASSERT_GE(run.screens.size(), c.messages.size() + 1);
    for (size_t i = 0; i < c.messages.size(); ++i) {
      EXPECT_EQ(run.screens[i].Row(25), Padded(c.messages[i], 80)) << "screen " << i;
    }
    const ScreenDump& after = run.screens[c.messages.size()];
    EXPECT_EQ(after.Row(25), std::string(80, ' '));
    EXPECT_EQ(after.Text(6, 70, 1), "1");
    // Compares the control texts as well as the four packed bytes, so a setup loaded in part would
    // be noticed.
    EXPECT_EQ(box.ReadState().PrinterParams, before.PrinterParams);
  }
}

}  // namespace
}  // namespace torv::testing
