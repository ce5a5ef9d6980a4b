// The option pages end to end: F4 on the main screen, keys typed into the option box, and what
// the box shows and what the settings block and TORVRIDX.OPT hold afterwards. F9 at the end of a
// script hands the block on, so that the state file shows the shared copy of the options.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "settings/index_options.h"
#include "settings/option_file.h"
#include "session/session.h"
#include "session/attributes.h"
#include "session/number_text.h"
#include "session/text_fields.h"
#include "tests/program/headless_harness.h"
#include "tools/stand_ins/default_state.h"

namespace torv::testing {
namespace {

namespace pos = option_position;

struct ShownText {
  int row;
  int column;
  std::string text;
  size_t screen = 0;  // which of the screens the script writes
};

struct StoredByte {
  int position;
  uint8_t byte;
};

struct OptionScript {
  const char* name;
  std::string script;
  std::vector<ShownText> shown;
  std::vector<StoredByte> stored;  // in the shared copy that F9 handed on
  int beeps = 0;                   // before that first screen
};

std::string SharedCopy(const Sandbox& box) {
  SuiteState state = box.ReadState();
  if (state.ProgramOptions.size() <= static_cast<size_t>(kIndexOptionsSlot)) return {};
  return state.ProgramOptions[kIndexOptionsSlot];
}

void RunAndCheck(Sandbox& box, const OptionScript& c) {
  SCOPED_TRACE(c.name);
  RunResult run = box.Run(c.script);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  ASSERT_FALSE(run.screens.empty());
  for (const ShownText& shown : c.shown) {
    ASSERT_LT(shown.screen, run.screens.size());
    const ScreenDump& screen = run.screens[shown.screen];
    EXPECT_EQ(screen.Text(shown.row, shown.column, static_cast<int>(shown.text.size())), shown.text)
        << "row " << shown.row << ", column " << shown.column;
  }
  EXPECT_EQ(run.screens.front().beeps, c.beeps);
  std::string shared = SharedCopy(box);
  ASSERT_EQ(shared.size(), static_cast<size_t>(kOptionRecordLength));
  for (const StoredByte& stored : c.stored) {
    EXPECT_EQ(static_cast<uint8_t>(shared[stored.position - 1]), stored.byte)
        << "position " << stored.position;
  }
}

const ShownText kPage1{16, 48, "= Name Field Width"};
const ShownText kPage3{16, 49, "Page Width (Chars)"};

TEST(OptionPagesProgramTest, PagesAndTheirValues) {
  const OptionScript cases[] = {
      {"PgUp on page 1 shows page 3",
       "F4 PgUp screen F1 F9",
       {kPage3, {16, 45, " 80"}, {17, 46, " 8"}, {19, 47, "2"}, {22, 47, "3"}},
       {{pos::kPW, 80}}},
      {"PgDn on page 1 shows page 2 in a blanked box",
       "F4 PgDn screen F1 F9",
       {{16, 49, "Surname First           (Y/N)"},
        {19, 49, "Rel Rules  (1=Common,2=Civil)"},
        {20, 44, std::string(35, ' ')},
        {21, 44, "   0 First Page Number"},
        {22, 44, std::string(35, ' ')}},
       {}},
      {"PgDn on page 3 shows page 1",
       "F4 PgUp PgDn screen F1 F9",
       {kPage1, {16, 45, "40"}, {17, 46, "N"}, {19, 46, "Y"}},
       {{pos::kNW, 40}}},
      {"values typed survive page changes",
       "F4 \"33\" PgDn \"N\" PgUp PgDn screen PgUp F1 F9",
       {{16, 47, "N"}},
       {{pos::kNW, 33}, {pos::kSF, 'N'}}},
      {"Esc after changes on two pages restores both and shows page 1",
       "F4 \"33\" PgUp \"100\" PgUp Esc screen F4 PgUp screen Esc F9",
       {kPage1, {16, 45, "40"}, {kPage3.row, kPage3.column, kPage3.text, 1}, {16, 45, " 80", 1}},
       {{pos::kNW, 40}, {pos::kPW, 80}, {pos::kPW + 1, 0}}},
      {"y shows and stores Y", "F4 Tab y screen F1 F9", {{17, 46, "Y"}}, {{pos::kID, 'Y'}}},
      {"3 in the rules field is stored as typed",
       "F4 PgDn Tab Tab Tab 3 screen F1 F9",
       {{19, 47, "3"}},
       {{pos::kRR, '3'}}},
      {"5 and a blank in the name width store 5 and show as a blank and 5",
       "F4 \"5 \" PgDn PgUp screen F1 F9",
       {{16, 45, " 5"}},
       {{pos::kNW, 5}}},
      {"first page 40 shows right-aligned in four columns",
       "F4 PgDn Tab Tab Tab Tab CtrlEnd \"40\" PgUp PgDn screen F1 F9",
       {{21, 44, "  40"}},
       {{pos::kFP, 40}, {pos::kFP + 1, 0}}},
  };
  for (const OptionScript& c : cases) {
    Sandbox box;
    RunAndCheck(box, c);
  }
}

// F3 to F9 have no use on the pages: a beep, and editing starts again at the page's first
// field, so the 7 typed next lands in the name width's first cell ("70").
TEST(OptionPagesProgramTest, UnusedFunctionKeysBeepAndEditingStartsAgain) {
  for (const char* key : {"F3", "F4", "F5", "F6", "F7", "F8", "F9"}) {
    Sandbox box;
    RunAndCheck(box, {key,
                      std::string("F4 Tab ") + key + " 7 screen F1 F9",
                      {{16, 45, "70"}, {17, 46, "N"}},
                      {{pos::kNW, 70}, {pos::kID, 'N'}},
                      1});
  }
}

// While the pages are edited the option box has the active frame and the main frame the
// inactive one; leaving the pages turns them back.
TEST(OptionPagesProgramTest, TheOptionBoxHasTheActiveFrameWhileEditing) {
  SuiteState state = DefaultSuiteState();
  uint8_t inactive =
      AttributeOf(state.ColorFg[role::kInactiveFrame], state.ColorBg[role::kInactiveFrame]);
  uint8_t active =
      AttributeOf(state.ColorFg[role::kActiveFrame], state.ColorBg[role::kActiveFrame]);
  ASSERT_NE(inactive, active);
  Sandbox box;
  RunResult run = box.Run("F4 screen Esc screen", /*attrs=*/true);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 2u);
  const ScreenDump::Position corners[] = {{1, 1}, {14, 43}, {24, 60}, {20, 79}};
  const uint8_t editing[] = {inactive, active, active, active};
  const uint8_t after[] = {active, inactive, inactive, inactive};
  for (size_t i = 0; i < std::size(corners); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(run.screens[0].Attr(corners[i].row, corners[i].column), editing[i]);
    EXPECT_EQ(run.screens[1].Attr(corners[i].row, corners[i].column), after[i]);
  }
}

std::string OptionFileWithWidth(uint8_t nw) {
  OptionRecord record = DefaultOptionRecord(80);
  record[pos::kNW - 1] = nw;
  return OptionFileBytes(record);
}

// A settings block whose shared copy holds the defaults, so start-up does not read the file.
SuiteState StateWithDefaultOptions() {
  SuiteState state = DefaultSuiteState();
  OptionRecord record = DefaultOptionRecord(80);
  if (state.ProgramOptions.size() <= static_cast<size_t>(kIndexOptionsSlot)) {
    state.ProgramOptions.resize(kIndexOptionsSlot + 1);
  }
  state.ProgramOptions[kIndexOptionsSlot].assign(record.begin(), record.end());
  return state;
}

TEST(OptionPagesProgramTest, EscKeepsWhatTheFileMenuLoadedOrSaved) {
  {
    Sandbox box(StateWithDefaultOptions());
    box.WriteFile(kOptionFileName, OptionFileWithWidth(25));
    RunAndCheck(
        box,
        {"Esc after a load", "F4 F2 2 \"33\" Esc screen F9", {{16, 45, "25"}}, {{pos::kNW, 25}}});
  }
  {
    Sandbox box(StateWithDefaultOptions());
    RunAndCheck(box, {"Esc after a save",
                      "F4 \"33\" F2 1 \"44\" Esc screen F9",
                      {{16, 45, "33"}},
                      {{pos::kNW, 33}}});
    EXPECT_EQ(box.ReadFile(kOptionFileName), OptionFileWithWidth(33));
  }
}

// The first page number that the main screen took from the REFERENCE file outlives a visit to
// the option pages that ends with Esc, and so reaches the index.
TEST(OptionPagesProgramTest, EscKeepsTheFirstPageNumberFromTheReferenceFile) {
  Sandbox box;
  ASSERT_EQ(box.RunProgram("torvsample", {box.dir()}).exit_status, 0);
  std::string header = box.ReadFile("SAMPLE.REF").substr(0, 20);
  ASSERT_EQ(header.size(), 20u);
  int last_page = static_cast<uint8_t>(header[17]) | (static_cast<uint8_t>(header[18]) << 8);

  RunResult run = box.Run("F4 PgDn \"Y\" Esc F4 PgDn screen Esc");
  ASSERT_EQ(run.exit_status, 0) << run.err;
  ASSERT_FALSE(run.screens.empty());
  EXPECT_EQ(run.screens[0].Text(21, 44, 4), RightAligned(IntText(last_page + 1), 4));
}

TEST(OptionPagesProgramTest, SaveThenLoadThroughTheFileMenu) {
  Sandbox box;
  RunAndCheck(box, {"save 33, type 44, load",
                    "F4 \"33\" F2 1 \"44\" F2 2 screen F1 F9",
                    {{16, 45, "33"}, {25, 1, std::string(78, ' ')}},
                    {{pos::kNW, 33}}});
  std::string file = box.ReadFile(kOptionFileName);
  ASSERT_EQ(file.size(), 42u);
  EXPECT_EQ(file.substr(0, 9), std::string("TORVRIDX\0", 9));
  EXPECT_EQ(file, OptionFileWithWidth(33));
}

TEST(OptionPagesProgramTest, LoadWithoutAFileSaysSoAndTheMenuAsksAgain) {
  Sandbox box;
  RunResult run = box.Run("F4 F2 2 screen x screen y screen");
  ASSERT_EQ(run.exit_status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 3u);
  EXPECT_EQ(run.screens[0].Text(25, 23, 35), "Invalid Option File TORVRIDX.OPT...");
  EXPECT_EQ(run.screens[0].beeps, 1);
  EXPECT_EQ(run.screens[1].Text(25, 27, 27), "Select    1) Save   2) Load");
  EXPECT_EQ(run.screens[2].Text(25, 27, 27), "Select    1) Save   2) Load");
  EXPECT_EQ(run.screens[2].beeps, 0) << "a key other than 1, 2 or Esc only asks again";
  EXPECT_FALSE(box.Exists(kOptionFileName));
}

// After F4, the main screen writes the REFERENCE file's first page number only when the option
// task's last save or load succeeded: F2's visit of the values runs no check of its own.
TEST(OptionPagesProgramTest, TheFileMenuDecidesWhetherTheMainScreenSetsTheFirstPage) {
  const std::string kThenShowPage2 = " F1 F2 Esc F4 PgDn screen Esc";
  {
    // No database: the start-up check failed, a page number of 0 stands until the save.
    Sandbox box;
    RunResult run = box.Run("F4 F2 1" + kThenShowPage2);
    ASSERT_EQ(run.exit_status, 0) << run.err;
    ASSERT_FALSE(run.screens.empty());
    EXPECT_EQ(run.screens[0].Text(21, 44, 4), "   1") << "the page after no page";
  }
  {
    // The sample database passed the start-up check; a failed load is the last word.
    Sandbox box;
    ASSERT_EQ(box.RunProgram("torvsample", {box.dir()}).exit_status, 0);
    RunResult run = box.Run("F4 PgDn Tab Tab Tab Tab \"   0\" F2 2 x Esc" + kThenShowPage2);
    ASSERT_EQ(run.exit_status, 0) << run.err;
    ASSERT_FALSE(run.screens.empty());
    EXPECT_EQ(run.screens[0].Text(21, 44, 4), "   0");
  }
}

}  // namespace
}  // namespace torv::testing
