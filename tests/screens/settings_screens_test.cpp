/*
 * Drives the main screen's two editing tasks, the file names under F1 and the printer parameters
 * under F2, with scripted keys, and tests the loading of a printer setup from its table. The
 * fixture fills the suite state, derives the session's printer values from it, stores a table in
 * memory and draws the main screen, because the edits start from what the fields show. A test then
 * queues its keys before calling the task and compares the suite state, the session values and the
 * text recorded at each wait for a key. Loops that run several cases restore the state and redraw
 * the screen each time.
 */
#include "screens/settings_screens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/drawing.h"
#include "forms/form_table.h"
#include "session/number_text.h"
#include "session/text_fields.h"
#include "settings/printer_params.h"
#include "tests/settings/settings_fixture.h"
#include "tests/support/script_keys.h"

namespace torv {
namespace {

using keys::Char;
using keys::Scan;
using namespace testing::script_keys;

const std::string kTable = "TORVPRN.TBL";

// One 80-byte record of the printer setup table.
struct SetupRecord {
  // A set-up record begins with "PRINT"; five blanks there mark one that has not been initialized.
  bool set_up = true;
  uint8_t code = 0;
  uint8_t width = 80;
  uint8_t length = 66;
  // Byte 255 ends a control text, so the first four are empty by default. The fifth has no such
  // end mark and is six blanks.
  std::string texts[5] = {std::string(10, '\xFF'), std::string(6, '\xFF'), std::string(6, '\xFF'),
                          std::string(6, '\xFF'), "      "};

  std::string Bytes() const {
    std::string bytes(80, '\0');
    bytes.replace(0, 5, set_up ? "PRINT" : "     ");
    bytes[6] = static_cast<char>(code);
    bytes[7] = static_cast<char>(width);
    bytes[8] = static_cast<char>(length);
    // Where the five texts start. The first is 10 bytes wide and the others 6, with one byte
    // between neighbours: 11 + 10 = 21, and the next starts at 22. A shorter text leaves NULs
    // behind it, and the record stays 80 bytes long.
    const size_t offsets[5] = {11, 22, 29, 36, 43};
    for (size_t i = 0; i < 5; ++i) bytes.replace(offsets[i], texts[i].size(), texts[i]);
    return bytes;
  }
};

// Setups 1, 2, ... in records 3, 4, ...; records 1 and 2 are filler.
std::string SetupTable(const std::vector<SetupRecord>& setups) {
  // Two filler records of 80 bytes, so setup n starts at byte (n + 1) * 80: setup 1 at 160 and
  // setup 2 at 240.
  std::string table(160, 'x');
  for (const SetupRecord& setup : setups) table += setup.Bytes();
  return table;
}

// The code of 7 differs from the 0 in the fixture's parameters, so a test can tell whether a setup
// was really loaded from the table.
SetupRecord ReadySetup(uint8_t width, uint8_t length, std::string text1 = "\x1B@\xFF") {
  SetupRecord record;
  record.code = 7;
  record.width = width;
  record.length = length;
  record.texts[0] = text1;
  return record;
}

// Fills with blanks up to the width, and cuts a longer text down to it.
std::string Padded(std::string name, size_t width = 14) {
  name.resize(width, ' ');
  return name;
}

class SettingsScreensTest : public ::testing::Test, protected testing::SettingsFixture {
 protected:
  void SetUp() override {
    suite.FileNames[slot::kPrinterSetupTable] = Padded(kTable);
    suite.FileNames[slot::kNameFile] = Padded("SAMPLE.NAM");
    suite.FileNames[slot::kMiscFile] = Padded("SAMPLE.MSC");
    suite.FileNames[slot::kIndexFile] = Padded("SAMPLE.NDX");
    suite.FileNames[slot::kRelativeFile] = Padded("SAMPLE.REL");
    suite.FileNames[slot::kReferenceFile] = Padded("SAMPLE.REF");
    // The first string packs setup, code, width and length in a byte each: 1, 0, 0x50 = 80 and
    // 0x42 = 66. Its length is given because the second byte is NUL. The working values are
    // refreshed after this and before the screen is drawn from them.
    suite.PrinterParams = {std::string("\x01\x00\x50\x42", 4), "a", "b", "c", "d", "e"};
    RefreshPrinterWorkingValues(session);
    // Not zero, so that a reset to 0 by a new REFERENCE name can be seen.
    options.decoded.FP = 5;
    files.files()[kTable] =
        SetupTable({ReadySetup(80, 66), ReadySetup(132, 88, "\x1B\x45\xFF\x01\x02")});
    ShowMainScreen();
  }

  // The main screen with the current values in its fields, as the main menu shows them.
  void ShowMainScreen() {
    console.screen().Clear(session.PlainAttribute);
    DrawActiveFrame(session, 1, 1, 24, 79);
    DrawForm(session, MainScreenForm());
    // Each NextFieldItem call moves on to the next field and the write that follows lands there.
    // The values must therefore come in the form's field order: five file names, destination,
    // setup, width, length.
    FieldCursor cursor = StartFieldCursor(MainScreenForm(), 1, 29);
    for (int slot : {slot::kNameFile, slot::kMiscFile, slot::kIndexFile, slot::kRelativeFile,
                     slot::kReferenceFile, slot::kPrinterDestination}) {
      ASSERT_TRUE(NextFieldItem(session, cursor).has_value());
      session.WriteAtCursor(suite.FileNames[slot]);
    }
    // Width and length are right-aligned in three cells, so 80 shows as " 80". Cases that type
    // over part of a field depend on this layout.
    for (std::string value : {IntText(session.psetup), RightAligned(IntText(session.fwidth), 3),
                              RightAligned(IntText(session.flength), 3)}) {
      ASSERT_TRUE(NextFieldItem(session, cursor).has_value());
      session.WriteAtCursor(value);
    }
  }
};

// ---- F1 ----

TEST_F(SettingsScreensTest, FileNamesPromptAndEscKeepsEveryName) {
  // The first name is typed and left with Enter before Esc is pressed in the second, so this shows
  // that leaving a field does not yet store it.
  const SuiteState before = suite;
  console.Type("zzz");
  console.Press({kEnterKey});
  console.Type("qqq");
  console.Press({kEscKey});
  EXPECT_EQ(ChangeFileNames(session, options), EntryPoint::kShowMainValues);
  EXPECT_EQ(suite, before);
  EXPECT_EQ(options.decoded.FP, 5);
  ASSERT_FALSE(console.messages_at_wait.empty());
  EXPECT_EQ(console.messages_at_wait[0],
            std::string(23, ' ') + "Change FILE Names, then Press F1" + std::string(25, ' '));
  EXPECT_EQ(console.Row(25), std::string(80, ' '));
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// Names are stored in upper case and padded to 14. Ctrl-End clears the rest of the field:
// "new.msc" typed over "SAMPLE.MSC" would otherwise keep the last three letters. F1, PgDn and F9
// all accept the names. The first page goes back to 0 only if REFERENCE really changes, so
// "sample.ref" typed over the same name in capitals leaves it at 5.
TEST_F(SettingsScreensTest, FileNamesAreTakenIntoTheirSlots) {
  struct Case {
    const char* name;
    std::vector<Key> before_typing;
    std::string typed;
    std::vector<Key> after_typing;
    int changed_slot;  // -1: none
    std::string stored;
    bool first_page_reset;
  };
  // clang-format off
  const Case cases[] = {
      {"only MISC keeps the first page", {kEnterKey}, "new.msc", {kCtrlEndKey, kF1Key},
       slot::kMiscFile, "NEW.MSC", false},
      {"INDEX", {kTabKey, kTabKey}, "x.ndx", {kCtrlEndKey, kPgDnKey},
       slot::kIndexFile, "X.NDX", false},
      {"RELATIVE", {kEnterKey, kEnterKey, kEnterKey}, "r", {kCtrlEndKey, Scan(keys::kF9)},
       slot::kRelativeFile, "R", false},
      {"a new REFERENCE resets the first page", {kEndKey}, "other.ref", {kCtrlEndKey, kF1Key},
       slot::kReferenceFile, "OTHER.REF", true},
      {"the same REFERENCE typed again keeps it", {kEndKey}, "sample.ref", {kF1Key},
       -1, "", false},
      {"nothing typed", {}, "", {kF1Key}, -1, "", false},
  };
  // clang-format on
  const SuiteState original = suite;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    suite = original;
    options.decoded.FP = 5;
    ShowMainScreen();
    console.Press(c.before_typing);
    console.Type(c.typed);
    console.Press(c.after_typing);
    EXPECT_EQ(ChangeFileNames(session, options), EntryPoint::kShowMainValues);
    // Starts from the untouched names and changes one slot at most, so a name stored in the wrong
    // slot fails the comparison too.
    SuiteState expected = original;
    if (c.changed_slot >= 0) expected.FileNames[c.changed_slot] = Padded(c.stored);
    EXPECT_EQ(suite.FileNames, expected.FileNames);
    EXPECT_EQ(options.decoded.FP, c.first_page_reset ? 0 : 5);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

// No Enter between the names: the fourteenth character fills a field and the next one goes into
// the field after it.
TEST_F(SettingsScreensTest, FullFileNamesFillEachFieldInTurn) {
  for (char c : std::string("ABCDE")) console.Type(std::string(14, c));
  console.Press({kF1Key});
  ChangeFileNames(session, options);
  EXPECT_EQ(suite.FileNames[slot::kNameFile], std::string(14, 'A'));
  EXPECT_EQ(suite.FileNames[slot::kMiscFile], std::string(14, 'B'));
  EXPECT_EQ(suite.FileNames[slot::kIndexFile], std::string(14, 'C'));
  EXPECT_EQ(suite.FileNames[slot::kRelativeFile], std::string(14, 'D'));
  EXPECT_EQ(suite.FileNames[slot::kReferenceFile], std::string(14, 'E'));
  EXPECT_EQ(options.decoded.FP, 0);
}

// A name is cut to the length already stored, so the 14 characters typed become the first ten,
// "LONGER.NAM". The REFERENCE field is wider than its stored name, and the blanks after it must
// not count as a change, or the first page would be reset.
TEST_F(SettingsScreensTest, StoredNamesKeepTheirLength) {
  suite.FileNames[slot::kNameFile] = "SAMPLE.NAM";  // ten characters, unpadded
  suite.FileNames[slot::kReferenceFile] = "SAMPLE.REF";
  ShowMainScreen();
  console.Type("longer.name.xx");
  console.Press({kF1Key});
  ChangeFileNames(session, options);
  EXPECT_EQ(suite.FileNames[slot::kNameFile], "LONGER.NAM");
  EXPECT_EQ(suite.FileNames[slot::kReferenceFile], "SAMPLE.REF");
  EXPECT_EQ(options.decoded.FP, 5) << "an unchanged REFERENCE name of another length is no change";
}

// ---- F2 ----

struct PrinterResult {
  // May contain NULs, so it is always turned into a string with an explicit length of 4.
  const char* packed;  // the four characters of PrinterParams[0]
  int psetup, fwidth, flength;
};

// A new setup is loaded first and sizes typed in the same edit go on top: "2100" is setup 2 with
// width 100, and the length of 88 comes from the table. With just "2" typed, the width field still
// shows 80, yet the table's 132 is stored. A blank, zero or negative size leaves the old one. The
// code byte staying 0 shows that setup 1 was not read again, since its record holds 7.
TEST_F(SettingsScreensTest, PrinterParametersTakeSetupWidthAndLength) {
  struct Case {
    const char* name;
    std::vector<Key> keys;  // from the destination field
    std::string typed;      // typed after the keys
    PrinterResult result;
  };
  // clang-format off
  const Case cases[] = {
      {"setup 2 brings its width and length", {kTabKey}, "2", {"\x02\x07\x84\x58", 2, 132, 88}},
      {"a width typed with the setup overrides it", {kTabKey}, "2100",
       {"\x02\x07\x64\x58", 2, 100, 88}},
      {"a width of 255, the largest", {kTabKey, kTabKey}, "255", {"\x01\x00\xFF\x42", 1, 255, 66}},
      {"a length of 72", {kEndKey}, " 72", {"\x01\x00\x50\x48", 1, 80, 72}},
      {"a blank width changes nothing", {kTabKey, kTabKey, kCtrlEndKey}, "",
       {"\x01\x00\x50\x42", 1, 80, 66}},
      {"a zero width changes nothing", {kTabKey, kTabKey}, "000", {"\x01\x00\x50\x42", 1, 80, 66}},
      {"a negative length changes nothing", {kEndKey}, "-10", {"\x01\x00\x50\x42", 1, 80, 66}},
      {"setup 0 loads nothing", {kTabKey}, "0", {"\x01\x00\x50\x42", 1, 80, 66}},
      {"the same setup is not loaded again", {kTabKey}, "1", {"\x01\x00\x50\x42", 1, 80, 66}},
  };
  // clang-format on

  const SuiteState original = suite;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    suite = original;
    // The session's setup, width and length are derived from the suite, so restoring the suite
    // alone would leave the last case's values in them and on the screen.
    RefreshPrinterWorkingValues(session);
    ShowMainScreen();
    console.Press(c.keys);
    console.Type(c.typed);
    console.Press({kF1Key});
    EXPECT_EQ(ChangePrinterParameters(session), EntryPoint::kShowMainValues);
    EXPECT_EQ(suite.PrinterParams[0], std::string(c.result.packed, 4));
    EXPECT_EQ(session.psetup, c.result.psetup);
    EXPECT_EQ(session.fwidth, c.result.fwidth);
    EXPECT_EQ(session.flength, c.result.flength);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

// The width and length are stored in a byte each: a size it cannot hold was once stored modulo
// 256 (500 as 244, 256 as 0).
TEST_F(SettingsScreensTest, FormsSizeItsByteCannotHoldIsRefusedAndKeptForCorrection) {
  // A typed zero is ignored, but .3 is above zero and only becomes 0 by rounding, so it is refused
  // like 256 or 500. The refused text stays in its field with the cursor on the first cell: "1"
  // over "500" gives 100, "0" over "256" gives 056, which is 56, and "72" over ".3 " gives 72.
  const std::string kWidthRefused = "Forms WIDTH must be 1 to 255: correct it, then Press F1";
  const std::string kLengthRefused = "Forms LENGTH must be 1 to 255: correct it, then Press F1";
  struct Case {
    const char* name;
    std::vector<Key> keys;  // from the destination field
    std::string typed;      // typed after the keys
    std::string refusal;
    std::string kept;        // the refused field as the correction begins
    std::string correction;  // typed from the refused field's first cell
    PrinterResult result;
  };
  // clang-format off
  const Case cases[] = {
      {"a width of 500", {kTabKey, kTabKey}, "500", kWidthRefused, "500", "1",
       {"\x01\x00\x64\x42", 1, 100, 66}},
      {"a length of 256", {kEndKey}, "256", kLengthRefused, "256", "0",
       {"\x01\x00\x50\x38", 1, 80, 56}},
      {"a width of 0.3, rounded to 0", {kTabKey, kTabKey, kCtrlEndKey}, ".3", kWidthRefused,
       ".3 ", "72", {"\x01\x00\x48\x42", 1, 72, 66}},
  };
  // clang-format on

  const SuiteState original = suite;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    suite = original;
    RefreshPrinterWorkingValues(session);
    ShowMainScreen();
    // The console is shared by the cases, and the index of the refusal below counts from an empty
    // record.
    console.messages_at_wait.clear();
    console.screens_at_wait.clear();
    console.Press(c.keys);
    console.Type(c.typed);
    console.Press({kF1Key});
    // Each key takes one wait, counted from 0. For the width of 500 that is two Tabs, three digits
    // and F1, waits 0 to 5, so wait 6 is the first with the refusal on the line.
    size_t refused_at = c.keys.size() + c.typed.size() + 1;
    console.Type(c.correction);
    console.Press({kF1Key});
    EXPECT_EQ(ChangePrinterParameters(session), EntryPoint::kShowMainValues);
    ASSERT_GT(console.messages_at_wait.size(), refused_at);
    // First column of the refused field on row 7; both size fields are three cells wide.
    int column = c.refusal == kWidthRefused ? 53 : 66;
    std::string message = std::string(11, ' ') + c.refusal;
    EXPECT_EQ(console.messages_at_wait[refused_at],
              message + std::string(80 - message.size(), ' '));
    EXPECT_EQ(testing::RowText(console.screens_at_wait[refused_at], 7, column, column + 2), c.kept);
    EXPECT_EQ(suite.PrinterParams[0], std::string(c.result.packed, 4));
    EXPECT_EQ(session.fwidth, c.result.fwidth);
    EXPECT_EQ(session.flength, c.result.flength);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

// The edit is stored as a whole or not at all: the destination typed before the refused size must
// be dropped by Esc as well.
TEST_F(SettingsScreensTest, EscWhileCorrectingARefusedSizeStoresNothing) {
  const SuiteState before = suite;
  console.Type("lpt2:");
  console.Press({kTabKey, kTabKey});
  console.Type("500");
  console.Press({kF1Key, kEscKey});
  ChangePrinterParameters(session);
  EXPECT_EQ(suite, before);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(SettingsScreensTest, PrinterPromptDestinationAndEsc) {
  console.Type("scrn:");
  console.Press({kF1Key});
  ChangePrinterParameters(session);
  EXPECT_EQ(suite.FileNames[slot::kPrinterDestination], "SCRN:");
  EXPECT_EQ(
      console.messages_at_wait[0],
      std::string(19, ' ') + "Change PRINTER Parameters, then Press F1" + std::string(21, ' '));
  EXPECT_EQ(console.Row(25), std::string(80, ' '));

  // Taken after the first edit, so the Esc below has to keep "SCRN:" rather than the fixture's
  // value.
  const SuiteState before = suite;
  ShowMainScreen();
  console.Type("lpt2:2");
  console.Press({kEscKey});
  ChangePrinterParameters(session);
  EXPECT_EQ(suite, before);
}

// The setup number becomes the first packed byte, and the code, width and length follow from the
// record: 7, 0x84 = 132 and 0x58 = 88.
TEST_F(SettingsScreensTest, SetupTwoBringsItsControlTexts) {
  LoadPrinterSetup(session, 2);
  EXPECT_EQ(suite.PrinterParams[0], std::string("\x02\x07\x84\x58", 4));
  EXPECT_EQ(suite.PrinterParams[1], "\x1B\x45") << "ends before the byte 255";
  EXPECT_EQ(suite.PrinterParams[2], "");
  EXPECT_EQ(suite.PrinterParams[5], "      ");
}

TEST_F(SettingsScreensTest, ControlTextsEndAtTheFirstByte255ExceptTheFifth) {
  SetupRecord record;
  record.texts[0] = std::string("\x1B\x45\xFF\x01\x02\x03\x04\x05\x06\x07", 10);
  record.texts[1] = "ABCDEF";  // no 255: the whole width
  // The literals are split because a hex escape takes in all the hex digits after it, and A to E
  // would be read as part of it.
  record.texts[2] =
      "\xFF"
      "ABCDE";
  record.texts[3] =
      "AB\xFF\xFF"
      "CD";
  record.texts[4] = "\x1B\xFF\x03\x04\x05\x06";
  files.files()[kTable] = SetupTable({ReadySetup(80, 66), record});
  LoadPrinterSetup(session, 2);
  EXPECT_EQ(suite.PrinterParams[1], "\x1B\x45");
  EXPECT_EQ(suite.PrinterParams[2], "ABCDEF");
  EXPECT_EQ(suite.PrinterParams[3], "");
  EXPECT_EQ(suite.PrinterParams[4], "AB");
  // Byte 255 is ordinary data in the fifth text, so all six bytes are kept.
  EXPECT_EQ(suite.PrinterParams[5], "\x1B\xFF\x03\x04\x05\x06");
}

TEST_F(SettingsScreensTest, UninitialisedSetupShowsItsMessageAndKeepsTheOldOne) {
  // Its sizes are valid and just the "PRINT" mark is absent, so the mark alone decides the
  // refusal.
  SetupRecord not_set_up = ReadySetup(132, 88);
  not_set_up.set_up = false;
  files.files()[kTable] = SetupTable({ReadySetup(80, 66), ReadySetup(132, 88), not_set_up});
  const SuiteState before = suite;
  console.Press({kTabKey});
  console.Type("3");
  console.Press({kF1Key, Char('x')});
  ChangePrinterParameters(session);
  // Tab, the digit and F1 take waits 0 to 2. The setup is looked up once F1 has ended the edit, so
  // the message stands at wait 3, where 'x' dismisses it.
  ASSERT_EQ(console.messages_at_wait.size(), 4u);
  EXPECT_EQ(console.messages_at_wait[3], std::string(17, ' ') +
                                             "Table for SETUP 3  has not been initialized..." +
                                             std::string(17, ' '));
  EXPECT_EQ(console.Row(25), std::string(80, ' '));
  EXPECT_EQ(suite.PrinterParams, before.PrinterParams);
  EXPECT_EQ(session.psetup, 1);
}

// A table that is there but holds no whole record for the setup has no such setup: asking for
// the diskette would send the user looking for a disk that is already in the drive.
TEST_F(SettingsScreensTest, SetupMissingFromAShortTableHasNotBeenInitialized) {
  const std::string message =
      Padded(std::string(17, ' ') + "Table for SETUP 2  has not been initialized...", 80);
  // Setup 2 needs bytes 240 to 319. The first length ends just before them and the second, 319,
  // lacks the last one.
  const size_t lengths[] = {3 * 80, 4 * 80 - 1};  // no record 4; record 4 cut short
  const SuiteState before = suite;
  for (size_t length : lengths) {
    SCOPED_TRACE(length);
    files.files()[kTable] = SetupTable({ReadySetup(80, 66), ReadySetup(132, 88)});
    files.files()[kTable].resize(length);
    console.messages_at_wait.clear();
    console.Press({Char('x')});
    LoadPrinterSetup(session, 2);
    EXPECT_EQ(console.messages_at_wait, std::vector<std::string>{message});
    EXPECT_EQ(console.Row(25), std::string(80, ' '));
    EXPECT_EQ(suite.PrinterParams, before.PrinterParams);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(SettingsScreensTest, UnreadableTableAsksForTheDiskette) {
  // The name appears with its padding: the stored 14 characters end in three blanks, and one more
  // comes before "in".
  const std::string ask =
      std::string(12, ' ') + "Place diskette with TORVPRN.TBL    in default drive...";
  struct Case {
    const char* name;
    std::function<void(MemoryFileSystem&)> damage;
  };
  const Case cases[] = {
      {"missing", [](MemoryFileSystem& f) { f.files().erase(kTable); }},
      {"failing", [](MemoryFileSystem& f) { f.failing()[kTable] = true; }},
  };
  const SuiteState before = suite;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts back what the case before damaged, so that each case has one reason to fail.
    files.files()[kTable] = SetupTable({ReadySetup(80, 66), ReadySetup(132, 88)});
    files.failing().clear();
    c.damage(files);
    console.messages_at_wait.clear();
    // 'x' makes a second attempt, which fails in the same way, and Esc then gives up and leaves
    // the old parameters in place.
    console.Press({Char('x'), kEscKey});
    LoadPrinterSetup(session, 2);
    EXPECT_EQ(console.messages_at_wait,
              (std::vector<std::string>{Padded(ask, 80), Padded(ask, 80)}))
        << "a key other than Esc tries again";
    EXPECT_EQ(console.Row(25), std::string(80, ' '));
    EXPECT_EQ(suite.PrinterParams, before.PrinterParams);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

// The escape byte is shown as the four characters \x1b. This name is stored without padding, so a
// single blank follows it.
TEST_F(SettingsScreensTest, ATableNameWithControlBytesIsAskedForVisibly) {
  suite.FileNames[slot::kPrinterSetupTable] = "P\x1b[2J.TBL";
  console.Press({kEscKey});
  LoadPrinterSetup(session, 2);
  EXPECT_EQ(
      console.messages_at_wait,
      std::vector<std::string>{Padded(
          std::string(12, ' ') + "Place diskette with P\\x1b[2J.TBL in default drive...", 80)});
}

TEST_F(SettingsScreensTest, TableFoundOnRetryIsRead) {
  files.files().erase(kTable);
  // Runs during the wait, so the first attempt finds no table and the attempt after the key finds
  // one, as if the diskette had been put in meanwhile.
  console.on_wait = [this] {
    files.files()[kTable] = SetupTable({ReadySetup(80, 66), ReadySetup(132, 88)});
  };
  console.Press({Char(' ')});
  LoadPrinterSetup(session, 2);
  EXPECT_EQ(console.messages_at_wait.size(), 1u);
  EXPECT_EQ(suite.PrinterParams[0], std::string("\x02\x07\x84\x58", 4));
  EXPECT_FALSE(files.Exists("TORVPRN.TBL    ")) << "the stored name's blanks are not opened";
}

}  // namespace
}  // namespace torv
