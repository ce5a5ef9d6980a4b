// What the terminal shows: the glyphs of all 256 bytes (and their fallbacks without UTF-8), the
// colours, the size notice, and the bell.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "platform/cp437.h"
#include "platform/terminal/colour_scheme.h"
#include "tmux_harness.h"

namespace torv::testing {
namespace {

// GTEST_SKIP in SetUp keeps the test body from running, so a machine without tmux reports these
// tests as skipped, not failed. The fixture holds no state: each test starts its own session with
// the terminal type and locale it needs.
class TerminalScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }
};

// The chart program's blinking row 18 comes last.
bool ChartDrawn(const std::vector<std::string>& rows) {
  // The size test guards rows[17], since a capture may hold fewer rows or none. Because that row
  // is drawn last, an X in it means that the rows the tests look at are there too.
  return rows.size() >= 18 && rows[17].find('X') != std::string::npos;
}

TEST_F(TerminalScreenTest, ChartComesBackAsTheUnicodeGlyphsOfAllBytes) {
  TmuxSession tmux(PaneCommand("xterm-256color", {TORVTEST_CHART}));
  ASSERT_TRUE(tmux.WaitUntil(ChartDrawn));
  std::vector<std::string> rows = tmux.Screen();
  for (int row = 0; row < 16; ++row) {
    std::u32string expected;
    for (int column = 0; column < 16; ++column) {
      // The chart has sixteen bytes to a row, so row 12, column 9 shows byte 12 * 16 + 9 = 0xC9.
      expected.push_back(Cp437ToUnicode(static_cast<uint8_t>(row * 16 + column)));
    }
    // Decode before cutting: substr on the raw text would count bytes, and a glyph such as ╔ takes
    // three. The cut is needed because the colour samples follow on the same rows from column 19.
    EXPECT_EQ(DecodeUtf8(rows[row]).substr(0, 16), expected) << "chart row " << row;
  }
  // The bottom-right cell, which curses reports as an error to write, is drawn all the same.
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[24], std::string(79, ' ') + "Z");
}

TEST_F(TerminalScreenTest, CursorIsShownAndPlacedAsTheGridSays) {
  TmuxSession tmux(PaneCommand("xterm-256color", {TORVTEST_KEY_ECHO}));
  ASSERT_TRUE(tmux.WaitForText("count=0"));
  EXPECT_EQ(tmux.Format("#{cursor_flag}"), "0");
  tmux.SendKeys({"c"});
  ASSERT_TRUE(tmux.WaitForText("count=1"));
  // The format is polled because the text can show before the cursor has settled. tmux counts from
  // 0, so "1 9 4" is a visible cursor in column 10 of row 5.
  EXPECT_TRUE(tmux.WaitForFormat("#{cursor_flag} #{cursor_x} #{cursor_y}", "1 9 4"));
  tmux.SendKeys({"h"});
  ASSERT_TRUE(tmux.WaitForText("count=2"));
  EXPECT_TRUE(tmux.WaitForFormat("#{cursor_flag}", "0"));
}

// vt100 cannot hide the cursor: a hidden cursor waits in the bottom-right cell, out of the way of
// the labels and fields.
TEST_F(TerminalScreenTest, HiddenCursorIsParkedBottomRightWhereTheTerminalCannotHideIt) {
  TmuxSession tmux(PaneCommand("vt100", {TORVTEST_KEY_ECHO}));
  ASSERT_TRUE(tmux.WaitForText("count=0"));
  // Counted from 0, this is the last cell of an 80x25 window. On this terminal only the position
  // tells a hidden cursor from a shown one, so cursor_flag is not asked.
  EXPECT_TRUE(tmux.WaitForFormat("#{cursor_x} #{cursor_y}", "79 24"));
  tmux.SendKeys({"c"});
  ASSERT_TRUE(tmux.WaitForText("count=1"));
  EXPECT_TRUE(tmux.WaitForFormat("#{cursor_x} #{cursor_y}", "9 4"));
  tmux.SendKeys({"h"});
  ASSERT_TRUE(tmux.WaitForText("count=2"));
  EXPECT_TRUE(tmux.WaitForFormat("#{cursor_x} #{cursor_y}", "79 24"));
}

TEST_F(TerminalScreenTest, WithoutUtf8BoxGlyphsUseLineDrawingAndNoCellIsBlank) {
  // PaneCommand removes LC_ALL and LC_CTYPE, so LANG=C alone decides that the program runs without
  // UTF-8.
  TmuxSession tmux(PaneCommand("xterm", {TORVTEST_CHART}, "C"));
  ASSERT_TRUE(tmux.WaitUntil(ChartDrawn));
  // The styled capture is needed here: it keeps the SO and SI marks from which ParseStyledScreen
  // sets line_drawing.
  std::vector<std::vector<StyledCell>> rows = ParseStyledScreen(tmux.StyledScreen());
  ASSERT_GE(rows.size(), 16u);
  // Byte 0xC4 is 196, so its cell is row 12, column 4. Only the row count is asserted above; at()
  // throws if a row turns out too short.
  auto cell = [&](int byte) { return rows[byte / 16].at(byte % 16); };
  for (int byte = 0; byte < 256; ++byte) {
    bool blank_byte = byte == 0x00 || byte == 0x20 || byte == 0xFF;
    EXPECT_EQ(cell(byte).glyph == U' ', blank_byte) << "byte " << byte;
  }
  // tmux keeps a line-drawing cell as the set's letter, shown between SO and SI. xterm's set has
  // no solid block, for which curses puts its own stand-in.
  struct Case {
    uint8_t byte;
    bool line_drawing;
    char32_t glyph;
  };
  const Case cases[] = {{0xC4, true, U'q'},  {0xB3, true, U'x'}, {0xC9, true, U'l'},
                        {0xDB, false, U'#'}, {0x04, true, U'`'}, {0x82, false, U'e'},
                        {0x41, false, U'A'}, {0x01, false, U'@'}};
  for (const Case& c : cases) {
    // The byte is widened to int for the message, as a uint8_t would be printed as a character.
    EXPECT_EQ(cell(c.byte).line_drawing, c.line_drawing) << "byte " << int{c.byte};
    EXPECT_EQ(cell(c.byte).glyph, c.glyph) << "byte " << int{c.byte};
  }
}

struct ColourCase {
  const char* term;
  bool monochrome;
  // Lets gtest name the terminal when it prints the parameter of a failed test.
  friend std::ostream& operator<<(std::ostream& out, const ColourCase& c) { return out << c.term; }
};

class TerminalColourTest : public ::testing::TestWithParam<ColourCase> {
 protected:
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }
};

TEST_P(TerminalColourTest, SixteenForegroundsOnEightBackgroundsAndBlinkComeOutRight) {
  TmuxSession tmux(PaneCommand(GetParam().term, {TORVTEST_CHART}));
  ASSERT_TRUE(tmux.WaitUntil(ChartDrawn));
  std::vector<std::vector<StyledCell>> rows = ParseStyledScreen(tmux.StyledScreen());
  ASSERT_GE(rows.size(), 18u);
  // A failed ASSERT inside the lambda leaves only the lambda, which must therefore return void;
  // the remaining cells are still checked.
  auto check = [&](int row, int column, int attribute) {
    SCOPED_TRACE("attribute " + std::to_string(attribute));
    ASSERT_GT(rows[row].size(), static_cast<size_t>(column));
    const StyledCell& cell = rows[row][column];
    EXPECT_EQ(cell.glyph, U'X');
    EXPECT_EQ(cell.blink, (attribute & 0x80) != 0);
    // Bits 0-3 are the foreground, 4-6 the background and 7 blink. For example 0x9E is foreground
    // 14 on background 1, blinking, which TerminalColourOf turns into terminal colours 11 and 4.
    int foreground = attribute & 0x0F;
    int background = (attribute >> 4) & 0x07;
    if (GetParam().monochrome) {
      // Without colours the attribute can show only through reverse, underline and bold, so the
      // colour checks below are left out for these terminals.
      CellLook look = LookOf(ColourMode::kMonochrome, static_cast<uint8_t>(attribute));
      EXPECT_EQ(cell.reverse, look.reverse);
      EXPECT_EQ(cell.underline, look.underline);
      EXPECT_EQ(cell.bold, look.bold);
      return;
    }
    // One expectation serves terminals with 8 and with 16 colours, because ParseStyledScreen
    // reports bold with a basic colour as the bright colour.
    EXPECT_EQ(cell.foreground, TerminalColourOf(foreground));
    EXPECT_EQ(cell.background, TerminalColourOf(background));
  };
  for (int foreground = 0; foreground < 16; ++foreground) {
    for (int background = 0; background < 8; ++background) {
      // Foregrounds run down the rows and backgrounds across every second column: foreground 14 on
      // background 1 is row 14, column 21, attribute 0x1E.
      check(foreground, 19 + background * 2, background << 4 | foreground);
    }
    // The blinking row has all sixteen foregrounds on black, in columns 19 to 49.
    check(17, 19 + foreground * 2, 0x80 | foreground);
  }
}

INSTANTIATE_TEST_SUITE_P(Terms, TerminalColourTest,
                         ::testing::Values(ColourCase{"tmux-256color", false},
                                           ColourCase{"xterm", false}, ColourCase{"screen", false},
                                           ColourCase{"vt100", true}, ColourCase{"vt220", true}),
                         [](const ::testing::TestParamInfo<ColourCase>& colour_case) {
                           std::string name = colour_case.param.term;
                           // gtest allows no hyphen in a test name, so "tmux-256color" becomes
                           // "tmux". Without a hyphen find gives npos and the whole name stays.
                           // The shortened names must remain distinct.
                           return name.substr(0, name.find('-'));
                         });

TEST_F(TerminalScreenTest, SmallTerminalShowsANoticeAndTheScreenComesBackUnchanged) {
  TmuxSession tmux(PaneCommand("tmux-256color", {TORVTEST_KEY_ECHO}));
  ASSERT_TRUE(tmux.WaitForText("count=0"));
  tmux.SendKeys({"a"});
  ASSERT_TRUE(tmux.WaitForText("last: code=97 ext=0 count=1"));
  tmux.Resize(80, 24);
  ASSERT_TRUE(tmux.WaitForText("need 80x25, have 80x24"));
  // A key typed while the screen cannot be seen does nothing.
  tmux.SendKeys({"z"});
  tmux.Resize(80, 25);
  // Had the z been taken, this row would show code=122 and count=2.
  ASSERT_TRUE(tmux.WaitForText("last: code=97 ext=0 count=1"));
  EXPECT_EQ(tmux.Screen().at(2).substr(0, 4), "pid=");
  // A larger terminal: the screen in the top-left corner, the rest blank.
  tmux.Resize(100, 30);
  // A capture has one string for each row of the pane, blank ones included, so 30 strings mean
  // that tmux has resized the window.
  ASSERT_TRUE(
      tmux.WaitUntil([](const std::vector<std::string>& rows) { return rows.size() == 30; }));
  std::vector<std::string> rows = tmux.Screen();
  ASSERT_EQ(rows.size(), 30u);
  EXPECT_EQ(rows[0], "last: code=97 ext=0 count=1");
  for (size_t row = 0; row < rows.size(); ++row) {
    EXPECT_LE(DecodeUtf8(rows[row]).size(), 80u) << "row " << row + 1 << ": " << rows[row];
    if (row >= 25) {
      EXPECT_EQ(rows[row], "") << "row " << row + 1;
    }
  }
  // The count goes from 1 to 2, which also shows that the earlier z was not merely delayed.
  tmux.SendKeys({"c"});
  EXPECT_TRUE(tmux.WaitForText("last: code=99 ext=0 count=2"));
}

// A file that does not exist yet counts as 0 lines, so this can be polled before the first bell. A
// line still without its newline is not counted.
int LinesIn(const std::string& path) {
  std::ifstream file(path);
  return static_cast<int>(
      std::count(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>(), '\n'));
}

TEST_F(TerminalScreenTest, BeepRingsTheTerminalBellOnce) {
  // The process id keeps test processes running at the same time apart. A leftover file must go
  // first, because the hook appends to it.
  std::string bells = ::testing::TempDir() + "/bells-" + std::to_string(getpid());
  std::remove(bells.c_str());
  TmuxSession tmux(PaneCommand("tmux-256color", {TORVTEST_KEY_ECHO}));
  ASSERT_TRUE(tmux.WaitForText("count=0"));
  // Each bell appends one line, so the line count is the number of bells. The hook is set before
  // the key that beeps is sent.
  tmux.Tmux({"set-hook", "-g", "alert-bell", "run-shell 'echo bell >> " + ShellQuote(bells) + "'"});
  tmux.SendKeys({"b"});
  ASSERT_TRUE(tmux.WaitForText("code=98 ext=0 count=1"));
  // The hook's shell runs apart from the pane, so its line may come after the new count shows. The
  // condition ignores the rows and polls the file instead.
  ASSERT_TRUE(tmux.WaitUntil([&](const std::vector<std::string>&) { return LinesIn(bells) >= 1; }));
  // Another key, and by the time it shows no second bell has come.
  tmux.SendKeys({"x"});
  ASSERT_TRUE(tmux.WaitForText("code=120 ext=0 count=2"));
  EXPECT_EQ(LinesIn(bells), 1);
  std::remove(bells.c_str());
}

}  // namespace
}  // namespace torv::testing
