// The main menu: the main screen's cells after it is drawn, the values and checks it shows, the
// key loop's beeps and labels, and the hand-over to the sibling programs, both on the grid and
// end to end through torvridx-headless.
#include "screens/main_menu.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/headless_console.h"
#include "session/number_text.h"
#include "session/report_types.h"
#include "session/text_fields.h"
#include "shell/startup.h"
#include "tests/program/headless_harness.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/stand_ins/default_state.h"

namespace torv {
namespace {

// Attributes of the default block's roles.
constexpr uint8_t kPlain = 0x17;
constexpr uint8_t kHeading = 0x1F;
constexpr uint8_t kShown = 0x1B;
constexpr uint8_t kText = 0x70;
constexpr uint8_t kNumeric = 0x30;
// This is the same byte as kHeading, so an attribute check alone cannot tell a lit label from the
// active frame. The tests tell them apart by the position of the cell.
constexpr uint8_t kActiveFrame = 0x1F;
constexpr uint8_t kInactiveFrame = 0x13;

// An ancestor report of `last_page` pages over two persons.
dbwriter::DatabaseBytes Database(int16_t last_page = 10) {
  // The persons are added first because the index and the references below name them by the
  // numbers that AddPerson returns.
  dbwriter::Database db;
  int16_t ann = db.AddPerson({.given_names = "Ann", .surname = "Lee", .sex = 'F'});
  int16_t bob = db.AddPerson({.given_names = "Bob", .surname = "Lee", .sex = 'M'});
  db.index.persons = {ann, bob};
  db.reference.report_type = 1;
  // The main screen takes its first page number from this value: the default of 10 gives 11.
  db.reference.last_page = last_page;
  db.reference.references = {{.person = ann, .first_number = 1, .second_number = 1},
                             {.person = bob, .first_number = 2, .second_number = 2}};
  return dbwriter::Encode(db);
}

// The program on an in-memory console and file system; a launcher that comes back.
struct Program {
  explicit Program(std::string_view script = "", SuiteState block = DefaultSuiteState())
      : suite(std::move(block)), console(Steps(script), out, true) {
    // The end action answers with F9, the key that leaves the main menu, so a key loop that gets
    // this far can still finish.
    console.SetEndAction([] { return keys::Scan(keys::kF9); });
  }
  // Static, because the constructor calls it to build an argument for the console, before the
  // object is complete.
  static std::vector<ScriptStep> Steps(std::string_view script) {
    std::vector<ScriptStep> steps;
    // EXPECT rather than ASSERT: GoogleTest's ASSERT macros return without a value, which a
    // function with a result does not allow. A script that fails to parse is reported and the test
    // goes on.
    EXPECT_TRUE(ParseKeyScript(script, &steps).ok());
    return steps;
  }
  // Draws the screen without entering the key loop, so that a test can look at the cells directly.
  // The values go on last because they are written into the fields of the screen just drawn.
  void ShowMainScreen() {
    PrepareProgram(state);
    DrawMainScreen(state);
    ShowMainValues(state, progress);
  }
  // Rows and columns count from 1, as the corner at (1, 1) shows. Attributes are left out; AllIn
  // checks those.
  std::string Text(int row, int column, int count) {
    std::string text;
    for (int c = column; c < column + count; ++c) text.push_back(char(screen().At(row, c).ch));
    return text;
  }
  // True when every cell of the run has the attribute.
  bool AllIn(int row, int column, int count, uint8_t attr) {
    for (int c = column; c < column + count; ++c) {
      if (screen().At(row, c).attr != attr) return false;
    }
    return true;
  }
  Screen& screen() { return console.screen(); }

  // The order of the members from here on matters. C++ builds them in the order they are declared
  // and destroys them in reverse, and the session is built from the console, files and suite, the
  // launcher from files and out, and the state from the session and the launcher.
  MemoryFileSystem files;
  SuiteState suite;
  std::ostringstream out;
  HeadlessConsole console;
  Session session{console, files, suite};
  std::unique_ptr<SiblingLauncher> launcher =
      MakeHeadlessLauncher(files, "TORVANE.STA", out, [] {});
  ProgramState state{session, *launcher};
  MenuProgress progress;  // as at start-up
};

TEST(MainScreen, FrameTitleAndFieldsInTheirRoles) {
  Program program;
  program.ShowMainScreen();
  Screen& screen = program.screen();

  // The title is 34 characters long and the frame ends at column 79: (79 - 34) / 2 = 22.5.
  // Starting at 22, the title covers columns 22 to 55.
  EXPECT_EQ(program.Text(3, 22, 34), "* * *  Report INDEX Program  * * *") << "22.5 rounds to 22";
  EXPECT_TRUE(program.AllIn(3, 22, 34, kHeading));
  EXPECT_EQ(screen.At(3, 21), (Cell{' ', kPlain}));

  // 0xC9, 0xBB, 0xC8 and 0xBC are the double-line corners of code page 437: top left, top right,
  // bottom left and bottom right.
  EXPECT_EQ(screen.At(1, 1), (Cell{0xC9, kActiveFrame}));
  EXPECT_EQ(screen.At(1, 79), (Cell{0xBB, kActiveFrame}));
  EXPECT_EQ(screen.At(24, 1), (Cell{0xC8, kActiveFrame}));
  // The option box has its own left edge at column 43 but shares column 79 and row 24 with the
  // main frame. Its inactive attribute shows in the shared corners only if the box is drawn after
  // the frame.
  EXPECT_EQ(screen.At(14, 43), (Cell{0xC9, kInactiveFrame}));
  EXPECT_EQ(screen.At(14, 79), (Cell{0xBB, kInactiveFrame})) << "the box overwrites the frame";
  EXPECT_EQ(screen.At(24, 79), (Cell{0xBC, kInactiveFrame}));
  EXPECT_EQ(screen.At(1, 80), Cell{}) << "column 80 is never written";
  EXPECT_EQ(screen.At(25, 1), Cell{}) << "row 25 is the message line's";

  // The field covers columns 19 to 32: ten characters of name and four blanks, all in the text
  // attribute. The plain cells at 18 and 33 show that the colour stops at the field's edges.
  EXPECT_EQ(program.Text(6, 19, 14), "SAMPLE.NAM    ");
  EXPECT_TRUE(program.AllIn(6, 19, 14, kText));
  EXPECT_EQ(screen.At(6, 18).attr, kPlain);
  EXPECT_EQ(screen.At(6, 33).attr, kPlain);
  EXPECT_EQ(program.Text(10, 19, 14), "SAMPLE.REF    ");
  EXPECT_EQ(program.Text(6, 54, 5), "SCRN:");
  EXPECT_EQ(program.Text(6, 70, 1), "1");
  EXPECT_EQ(program.Text(7, 53, 3), " 80");
  EXPECT_EQ(program.Text(7, 66, 3), " 66");
  EXPECT_TRUE(program.AllIn(7, 53, 3, kNumeric));
  EXPECT_EQ(program.Text(12, 5, 20), "Processing INDEX for");
  EXPECT_EQ(program.Text(12, 26, 34), std::string(34, ' ')) << "no REFERENCE file: no type";
  // The blank type field still has its own attribute, so the blanks were written to it and it was
  // not merely skipped.
  EXPECT_TRUE(program.AllIn(12, 26, 34, kShown));
  EXPECT_EQ(program.Text(22, 9, 23), "F9  RETURN to MAIN MENU");
  EXPECT_EQ(program.Text(15, 51, 20), "Index Report Options");
}

TEST(MainScreen, AStoredNameLongerThanItsFieldNeverRunsOverTheLabels) {
  SuiteState block = DefaultSuiteState();
  // Of these 24 letters the first 14, A to N, fit into columns 19 to 32. Columns 33 to 39 must
  // stay blank up to the next label at 40.
  block.FileNames[slot::kNameFile] = "ABCDEFGHIJKLMNOPQRSTUVWX";
  block.FileNames[slot::kPrinterDestination] = "LPT1:PRINTER";
  Program program("", block);
  program.ShowMainScreen();
  EXPECT_EQ(program.Text(6, 19, 14), "ABCDEFGHIJKLMN");
  EXPECT_EQ(program.Text(6, 33, 7), std::string(7, ' '));
  EXPECT_EQ(program.Text(6, 40, 13), "Printer DEST:");
  // The destination is cut to the five characters in columns 54 to 58. The two blanks after it
  // keep it apart from the label at column 61.
  EXPECT_EQ(program.Text(6, 54, 7), "LPT1:  ");
  EXPECT_EQ(program.Text(6, 61, 8), "SETUP #:");
  EXPECT_EQ(program.screen().At(6, 59).attr, kPlain);

  // Only the values are shown again here, without drawing the screen. The old letters F to N
  // therefore go away only if the shorter name is padded to the field's full width.
  program.suite.FileNames[slot::kNameFile] = "A.NAM";
  ShowMainValues(program.state, program.progress);
  EXPECT_EQ(program.Text(6, 19, 14), "A.NAM         ") << "a shorter value leaves nothing behind";
}

TEST(MainScreen, PrinterValuesComeFromTheCodesOfPrinterParameterZero) {
  SuiteState block = DefaultSuiteState();
  // The explicit length of 4 keeps the zero byte, at which a plain C string would end. The setup
  // number is the first byte, the width 0x84 = 132 and the length 0x42 = 66.
  block.PrinterParams[0] = std::string("\x03\x00\x84\x42", 4);
  Program program("", block);
  program.ShowMainScreen();
  EXPECT_EQ(program.session.psetup, 3);
  EXPECT_EQ(program.session.fwidth, 132);
  EXPECT_EQ(program.session.flength, 66);
  EXPECT_EQ(program.Text(6, 70, 1), "3");
  EXPECT_EQ(program.Text(7, 53, 3), "132");
}

// The first page is the one after the report's last page: 10 gives 11, and 0 gives 1. The last
// case stays at 32767, the largest int16_t, where adding 1 would overflow.
TEST(MainScreen, TheReportTypeAndTheFirstPageFollowTheReferenceFile) {
  struct Case {
    int16_t last_page;
    int16_t first_page;
  } cases[] = {{10, 11}, {0, 1}, {32767, 32767}};
  for (const Case& c : cases) {
    Program program;
    // The files must be there before the main screen is shown, since its start-up check reads
    // them. A new Program for each case keeps one case's options out of the next.
    dbwriter::AddToMemory(program.files, Database(c.last_page));
    program.ShowMainScreen();
    EXPECT_TRUE(program.progress.last_check_ok);
    EXPECT_EQ(program.Text(12, 26, 34), "Ancestor Report" + std::string(19, ' '));
    EXPECT_TRUE(program.AllIn(12, 26, 34, kShown));
    EXPECT_EQ(RecordInt16(program.state.options.working, option_position::kFP), c.first_page)
        << "last page " << c.last_page;
  }
}

// One program goes through three states: a start without a database, the return from F2 with the
// database present, and the return from F1. The progress flags alone decide whether ShowMainValues
// looks at the files.
TEST(MainScreen, OnlyAStartOrF1RunsTheChecksAndADecodedFirstPageIsKept) {
  Program program;
  program.ShowMainScreen();
  EXPECT_FALSE(program.progress.last_check_ok) << "no database yet";
  // Read after the failed check, so this is the value the record holds without any help from a
  // REFERENCE file.
  int16_t default_first_page = RecordInt16(program.state.options.working, option_position::kFP);

  dbwriter::AddToMemory(program.files, Database(10));
  program.progress = {.at_start_up = false, .check_files = false};  // after F2
  ShowMainValues(program.state, program.progress);
  EXPECT_EQ(program.Text(12, 26, 15), std::string(15, ' ')) << "F2 runs no check";

  // The database's last page is 10, so a first page taken from it would be 11. The decoded 4 stops
  // that, and the working record is left as it was.
  program.state.options.decoded.FP = 4;
  program.progress = {.at_start_up = false, .check_files = true};  // after F1
  ShowMainValues(program.state, program.progress);
  EXPECT_EQ(program.Text(12, 26, 15), "Ancestor Report");
  EXPECT_EQ(RecordInt16(program.state.options.working, option_position::kFP), default_first_page)
      << "a decoded first page other than 0 keeps the record's";
}

// Twelve keys come before the dump: three letters or signs, F3, F6, F7, F8, F10, Home, 1, Enter
// and Esc. Each must give one beep, hence the 12 below. The character ; is 0x3B and C is 0x43, so
// a loop that compared codes without the kind of key would take them for F1 and F9.
TEST(MainKeyLoop, KeysWithoutATaskBeepAndStartNothing) {
  // ";" and "C" have the codes of F1's and F9's scan codes, but they are characters.
  Program program("a ; C F3 F6 F7 F8 F10 Home 1 Enter Esc screen F9");
  PrepareProgram(program.state);
  RunMainMenu(program.state, EntryPoint::kDrawMainScreen);

  testing::RunResult run;
  testing::SplitScreens(program.out.str(), true, &run);
  ASSERT_EQ(run.screens.size(), 1u);
  EXPECT_EQ(run.screens[0].beeps, 12);
  EXPECT_EQ(run.other_lines, std::vector<std::string>{"started: torvmenu"});
  // Neither the function keys that only beep nor the F9 that leaves is recorded as the last
  // function key.
  EXPECT_EQ(program.session.LastFunctionKey, 0);
  EXPECT_EQ(program.files.files()["TORVANE.STA"], EncodeSuiteState(program.suite));
  EXPECT_EQ(program.screen().At(22, 9), (Cell{'F', kHeading})) << "F9's label lights up";
}

// The first dump is taken inside F2's task and the second after Esc has left it. The a and the F3
// between them account for the second dump's two beeps.
TEST(MainKeyLoop, TheLabelOfTheRunningTaskLightsUpAndTurnsPlainAfterwards) {
  Program program("F2 screen Esc a F3 screen F9");
  PrepareProgram(program.state);
  RunMainMenu(program.state, EntryPoint::kDrawMainScreen);

  testing::RunResult run;
  testing::SplitScreens(program.out.str(), true, &run);
  ASSERT_EQ(run.screens.size(), 2u);
  EXPECT_EQ(run.screens[0].Attr(17, 9), kHeading) << "while F2's task runs";
  EXPECT_EQ(run.screens[0].Text(25, 20, 40), "Change PRINTER Parameters, then Press F1");
  EXPECT_EQ(run.screens[1].Attr(17, 9), kPlain);
  EXPECT_EQ(run.screens[1].Attr(17, 10), kPlain);
  EXPECT_EQ(run.screens[1].beeps, 2);
  EXPECT_EQ(run.screens[1].Row(25), std::string(80, ' ')) << "the message line is blank";
  // F3 beeped and F9 left the program after F2, yet F2 is still the recorded key: only a key that
  // ran its task here has replaced it.
  EXPECT_EQ(program.session.LastFunctionKey, keys::kF2);
}

// End to end: the programs as the suite starts them.
using testing::RunResult;
using testing::Sandbox;

// A filled block with members of every kind that this program does not use.
SuiteState UnusualBlock() {
  SuiteState block = DefaultSuiteState();
  block.Reserved1 = -2;
  // resize gives the new value only to the elements it adds, so the colours already in the block
  // stay as they are.
  block.ColorFg.resize(20, 9);
  block.ColorBg.resize(20, 2);
  block.FileNames.push_back("SLOT 15");
  block.FileNames[3] = "OTHER.DAT";
  // The 21-byte entry contains zero bytes and therefore needs its length spelled out. Its literal
  // is split before 1234 because a hex escape takes in every hex digit that follows it, and \x01
  // would swallow those digits.
  block.ProgramOptions = {"one",
                          "",
                          "three",
                          std::string(40, '\xFF'),
                          std::string("NY NNNNNNN1\x0B\x00\x50\x00\x01\x01"
                                      "1234",
                                      21),
                          "six"};
  block.Reserved2.clear();
  // 256 strings of three equal bytes, one for each byte value, so that zero bytes and bytes above
  // 127 also have to survive the trip through the state file.
  for (int byte = 0; byte < 256; ++byte) block.Reserved2.push_back(std::string(3, char(byte)));
  return block;
}

TEST(HandOver, F9KeepsEveryMemberOfTheBlockByteForByte) {
  Sandbox box(UnusualBlock());
  std::string before = box.StateBytes();
  RunResult run = box.Run("F9");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.out, "started: torvmenu\n") << "the menu program is started, nothing shown";
  EXPECT_EQ(box.StateBytes(), before);
  // The comparison of bytes would also pass if the encoding had dropped a member on the way in.
  // Decoding the file and comparing it with a fresh block rules that out.
  EXPECT_EQ(box.ReadState(), UnusualBlock());
}

TEST(HandOver, ABlankBlockStartsTorvinitAndShowsNothing) {
  SuiteState block = UnusualBlock();
  // A beep frequency of 0 is enough to make the block count as blank, although its other members
  // are filled. Neither key of the script then gets to do its work.
  block.BeepFrequency = 0;
  Sandbox box(block);
  std::string before = box.StateBytes();
  RunResult run = box.Run("F1 F9");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out, "started: torvinit\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(box.StateBytes(), before) << "the blank block goes on as it came";

  box.RemoveState();
  run = box.Run("F9");
  EXPECT_EQ(run.out, "started: torvinit\n") << "no state file is a blank block";
  // The missing file is not left missing: the hand-over writes an empty block for torvinit to
  // find.
  EXPECT_EQ(box.ReadState(), SuiteState());
}

// The three faults are made from one good encoding: cut off after 20 bytes, one byte too many at
// the end, and two bytes put in front of the magic. Each must give its own message and leave the
// file untouched.
TEST(HandOver, ARefusedStateFileEndsWithStatusTwoAndStaysAsItWas) {
  std::string good = EncodeSuiteState(DefaultSuiteState());
  struct Case {
    std::string bytes;
    std::string fault;
  } cases[] = {
      {good.substr(0, 20), "file is short"},
      {good + "x", "bytes follow the last member"},
      {"MZ" + good, "wrong magic: not a state file"},
  };
  for (const Case& c : cases) {
    Sandbox box;
    box.SetStateBytes(c.bytes);
    RunResult run = box.Run("F9");
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.err, "torvridx: " + box.StatePath() + ": " + c.fault + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(box.StateBytes(), c.bytes);
  }
}

TEST(HandOver, AStateFileThatIsNoFileIsRefusedWithoutWaiting) {
  Sandbox box;
  box.RemoveState();
  // mkfifo fails if the path exists, hence the removal above. An ordinary open of a FIFO for
  // reading blocks until a writer comes, and none does here, so a program that waited would hang
  // the test.
  ASSERT_EQ(::mkfifo(box.StatePath().c_str(), 0644), 0);
  RunResult run = box.Run("F9");
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.err, "torvridx: " + box.StatePath() + ": file is short\n");

  std::filesystem::remove(box.StatePath());
  std::filesystem::create_directory(box.StatePath());
  run = box.Run("F9");
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.err, "torvridx: " + box.StatePath() + ": is a directory\n");
}

TEST(HandOver, AMenuProgramThatCannotBeStartedAsksForTheProgramDiskAfterEachKey) {
  Sandbox box;
  std::string before = box.StateBytes();
  // Mode 0444 holds back an ordinary user but not root, so this test relies on being run as an
  // ordinary user.
  ASSERT_EQ(::chmod(box.StatePath().c_str(), 0444), 0);  // the state file cannot be written
  // F9 brings up the prompt, which the first dump shows. The x is then answered with the same
  // prompt, seen in the final screen, and the script's end still gives exit status 0.
  RunResult run = box.Run("F9 screen x", true);
  EXPECT_EQ(run.exit_status, 0);
  ASSERT_EQ(run.screens.size(), 2u);
  for (const testing::ScreenDump& screen : run.screens) {
    EXPECT_EQ(screen.Text(25, 1, 21), std::string(21, ' '));
    EXPECT_EQ(screen.Text(25, 22, 36), "Put PROGRAM disk in default drive...");
    EXPECT_EQ(screen.Attr(25, 22), kPlain);
    EXPECT_EQ(screen.Attr(1, 1), kActiveFrame);
  }
  EXPECT_EQ(run.other_lines, std::vector<std::string>{});
  EXPECT_EQ(box.StateBytes(), before);
}

TEST(HeadlessRunner, UnknownTokensAreRefusedBeforeAnythingRuns) {
  Sandbox box;
  std::string before = box.StateBytes();
  // F1 is a valid token and stands before the bad one, yet it has no effect: the whole script is
  // parsed before the program starts.
  RunResult run = box.Run("F1 F11 F9");
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.out, "");
  // The message is searched for rather than compared whole because the text in front of it is not
  // fixed here.
  EXPECT_NE(run.err.find(": line 1: unknown token \"F11\"\n"), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
  EXPECT_EQ(box.StateBytes(), before);
}

TEST(HeadlessRunner, AttrsIsTakenBeforeOrAfterTheScript) {
  Sandbox box;
  box.WriteFile("keys.txt", "screen");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--attrs", "keys.txt"},
                                                std::vector<std::string>{"keys.txt", "--attrs"}}) {
    RunResult run = box.RunProgram("torvridx-headless", args);
    EXPECT_EQ(run.exit_status, 0) << run.err;
    // Two screens (the one asked for and the final one), each of 25 text lines, the beep line
    // and 25 lines of attributes.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2 * (25 + 1 + 25)) << args[0];
  }
}

TEST(StartUp, TheReportTypeAndTheFirstPageOfTheSampleDatabase) {
  Sandbox box;
  ASSERT_TRUE(dbwriter::WriteToFolder(box.dir(), Database(10)).ok());
  // The three screens are the main screen at the start, page 2 of the options, and the final
  // screen after Esc has gone back to the main screen.
  RunResult run = box.Run("screen F4 PgDn screen Esc", true);
  EXPECT_EQ(run.exit_status, 0) << run.err;
  ASSERT_EQ(run.screens.size(), 3u);
  EXPECT_EQ(run.screens[0].Text(12, 5, 36), "Processing INDEX for Ancestor Report");
  EXPECT_EQ(run.screens[0].beeps, 0);
  EXPECT_EQ(run.screens[1].Text(21, 44, 4), "  11") << "page 2 shows the first page number";
  EXPECT_EQ(run.screens[2].Text(12, 26, 15), "Ancestor Report");
}

TEST(StartUp, TheTeamsSampleDatabaseShowsItsReportAndNextPage) {
  Sandbox box;
  RunResult written = box.RunProgram("torvsample", {box.dir()});
  ASSERT_EQ(written.exit_status, 0) << written.err;
  std::string header = box.ReadFile("SAMPLE.REF").substr(0, 20);
  ASSERT_EQ(header.size(), 20u);
  int report_type = static_cast<uint8_t>(header[2]);
  // The last page is stored low byte first: 0x2C followed by 0x01 is 44 + 256 = 300. The casts
  // matter because char may be signed, and a byte above 127 would otherwise widen to a negative
  // number.
  int last_page = static_cast<uint8_t>(header[17]) | (static_cast<uint8_t>(header[18]) << 8);

  RunResult run = box.Run("F4 PgDn screen Esc");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  ASSERT_EQ(run.screens.size(), 2u);
  std::string name(ReportTypeName(report_type));
  EXPECT_EQ(run.screens[1].Text(12, 26, static_cast<int>(name.size())), name);
  // The expected values are worked out from the file's own header, so the test still holds if the
  // sample database gets another report type or length.
  EXPECT_EQ(run.screens[0].Text(21, 44, 4), RightAligned(IntText(last_page + 1), 4));
}

TEST(MainKeyLoop, AfterAnIndexOnTheScreenTheWholeMainScreenIsDrawnAgain) {
  Sandbox box;
  ASSERT_EQ(box.RunProgram("torvsample", {box.dir()}).exit_status, 0);
  // Labels from the REFERENCE file, the width question answered, from the beginning, and the
  // key that the end of the report waits for.
  RunResult run = box.Run("screen F5 2 Enter Enter Y Enter screen", true);
  EXPECT_EQ(run.exit_status, 0) << run.err;
  // The third is the final screen. The comparison needs only the one before F5 and the one after
  // the index has ended.
  ASSERT_EQ(run.screens.size(), 3u);
  const testing::ScreenDump& before = run.screens[0];
  const testing::ScreenDump& after = run.screens[1];
  for (int row = 1; row <= 24; ++row) {
    if (row == 20) continue;  // the F5 label
    EXPECT_EQ(after.Row(row), before.Row(row)) << "row " << row;
  }
  EXPECT_EQ(after.Text(20, 9, 2), "F5");
  EXPECT_EQ(after.Attr(20, 9), kPlain) << "the label is plain again";
  EXPECT_EQ(after.Row(25), std::string(80, ' '));
}

// The terminal program itself, run without a terminal (the sandbox's standard input is
// /dev/null).
TEST(TerminalProgram, WithoutATerminalItSaysSoInOneLineAndEndsWithStatusOne) {
  if (!std::filesystem::exists(testing::BinDir() + "/torvridx")) GTEST_SKIP() << "not built";
  Sandbox box;
  std::string before = box.StateBytes();
  RunResult run = box.RunProgram("torvridx", {});
  EXPECT_EQ(run.exit_status, 1);
  // The 35 characters are the fixed part of the message. What follows them is left open, apart
  // from having to stay on the same line.
  EXPECT_EQ(run.err.substr(0, 35), "torvridx: cannot use the terminal: ");
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(box.StateBytes(), before);
}

TEST(TerminalProgram, ABlankBlockWithoutTorvinitAnywhereEndsWithStatusOne) {
  if (!std::filesystem::exists(testing::BinDir() + "/torvridx")) GTEST_SKIP() << "not built";
  Sandbox box;
  box.RemoveState();
  box.SetEnv("PATH", "/nonexistent");
  std::filesystem::create_directory(box.Path("bin"));
  // The program is copied into a folder of its own because it looks for torvinit beside itself,
  // and the build folder may hold one. With PATH pointing nowhere as well, both places it searches
  // are empty.
  std::filesystem::copy_file(testing::BinDir() + "/torvridx", box.Path("bin/torvridx"));
  RunResult run = box.RunProgram(box.Path("bin/torvridx"), {});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.err, "torvridx: cannot start torvinit: torvinit is neither beside this program (" +
                         box.Path("bin") + ") nor on PATH\n");
  EXPECT_FALSE(box.Exists("TORVANE.STA")) << "nothing is written when nothing can start";
}

}  // namespace
}  // namespace torv
