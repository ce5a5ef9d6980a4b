/*
 * Drives a console that has no terminal behind it from a key script and checks the text it writes.
 * Script turns tokens into steps, WaitKey and PollKey hand out their keys in order, and screen
 * dumps go to a string stream that the tests read back. A screen step is written when a call moves
 * past it to a key it may take, so the order of waits, polls and drawing decides what each dump
 * shows.
 */
#include "platform/headless_console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace torv {
namespace {

// A refused script is reported with EXPECT because ASSERT cannot be used in a function that
// returns a value.
std::vector<ScriptStep> Script(std::string_view text) {
  std::vector<ScriptStep> steps;
  EXPECT_TRUE(ParseKeyScript(text, &steps).ok()) << text;
  return steps;
}

int CountScreens(const std::string& out) {
  int count = 0;
  for (size_t at = out.find("beeps: "); at != std::string::npos; at = out.find("beeps: ", at + 1)) {
    ++count;
  }
  return count;
}

TEST(DumpScreen, TwentyFiveRowsOfGlyphsThenBeepsThenAttributes) {
  Screen screen;
  screen.Clear(0x1f);
  screen.Put(1, 1, 0xC9, 0x70);   // ╔
  screen.Put(2, 80, 0x00, 0x8c);  // byte 0 shows as a blank
  screen.Write(25, 1, "Hi", 0x07);

  std::string plain = DumpScreen(screen, 3, false);
  std::istringstream lines(plain);
  std::string line;
  std::vector<std::string> rows;
  while (std::getline(lines, line)) rows.push_back(line);
  ASSERT_EQ(rows.size(), 26u);
  EXPECT_EQ(rows[0], "\xE2\x95\x94" + std::string(79, ' '));
  EXPECT_EQ(rows[1], std::string(80, ' '));
  EXPECT_EQ(rows[24], "Hi" + std::string(78, ' '));
  EXPECT_EQ(rows[25], "beeps: 3");

  std::string with_attrs = DumpScreen(screen, 0, true);
  // The two dumps have different beep counts, so the last two characters of the plain one, its
  // digit and line end, are left out.
  ASSERT_EQ(with_attrs.substr(0, plain.size() - 2), plain.substr(0, plain.size() - 2));
  std::string attrs = with_attrs.substr(with_attrs.find("beeps: 0\n") + 9);
  std::string first_row = attrs.substr(0, attrs.find('\n'));
  EXPECT_EQ(
      first_row, "70" + [] {
        std::string rest;
        for (int i = 0; i < 79; ++i) rest += "1f";
        return rest;
      }());
  // An attribute row is 80 cells of two hex digits plus a line end, 161 characters; column 80
  // starts after 79 cells, at 158.
  EXPECT_EQ(attrs.substr(161 + 158, 2), "8c");  // row 2, column 80
  EXPECT_EQ(std::count(attrs.begin(), attrs.end(), '\n'), 25);
}

TEST(HeadlessConsole, PlainKeysOnlyReachAWaitAndBusyKeysReachTheNextPoll) {
  std::ostringstream out;
  // The tilde marks keys that a poll may take. B comes at once, then C holds back D and E until a
  // wait takes it.
  HeadlessConsole console(Script("A ~B screen C ~D ~E F"), out, false);
  EXPECT_EQ(console.WaitKey(), keys::Char('A'));
  EXPECT_EQ(console.PollKey(), keys::Char('B'));
  EXPECT_EQ(console.PollKey(), std::nullopt) << "the next key, C, waits for a wait";
  EXPECT_EQ(out.str(), "") << "a poll writes no screen that is not followed by a busy key";
  EXPECT_EQ(console.WaitKey(), keys::Char('C'));
  EXPECT_EQ(CountScreens(out.str()), 1);
  EXPECT_EQ(console.WaitKey(), keys::Char('D')) << "a key typed ahead is taken by a wait too";
  EXPECT_EQ(console.PollKey(), keys::Char('E'));
  EXPECT_EQ(console.PollKey(), std::nullopt);
  EXPECT_EQ(console.WaitKey(), keys::Char('F'));
  EXPECT_TRUE(console.ScriptUsedUp());
}

TEST(HeadlessConsole, PollWritesTheScreensInFrontOfABusyKeyAtThatMoment) {
  std::ostringstream out;
  HeadlessConsole console(Script("A screen ~B"), out, false);
  EXPECT_EQ(console.WaitKey(), keys::Char('A'));
  console.screen().Write(1, 1, "busy", 0x07);
  EXPECT_EQ(console.PollKey(), keys::Char('B'));
  EXPECT_EQ(out.str().substr(0, 4), "busy");
}

TEST(HeadlessConsole, BeepsAreCountedPerScreen) {
  std::ostringstream out;
  HeadlessConsole console(Script("screen A screen"), out, false);
  // Two calls give a count of 2, not 4: the calls are counted, and the count starts again after
  // each screen.
  console.Beep(800, 2);
  console.Beep(800, 2);
  EXPECT_EQ(console.WaitKey(), keys::Char('A'));
  console.Beep(800, 2);
  // Must be set before the wait that finds the script used up, which would otherwise end the
  // process.
  console.SetEndAction([] { return keys::Char(keys::kEsc); });
  EXPECT_EQ(console.WaitKey(), keys::Char(keys::kEsc));
  std::string text = out.str();
  EXPECT_NE(text.find("beeps: 2\n"), std::string::npos);
  EXPECT_NE(text.find("beeps: 1\n"), std::string::npos);
  EXPECT_NE(text.find("beeps: 0\n"), std::string::npos) << "the final screen: no beep since";
  EXPECT_EQ(CountScreens(text), 3);
}

TEST(HeadlessConsoleDeathTest, AWaitAfterTheScriptEndsTheProcessWithStatusZero) {
  std::ostringstream out;
  HeadlessConsole console(Script(""), out, false);
  // The wait runs in a child process, so its exit does not end the test program.
  EXPECT_EXIT(console.WaitKey(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace torv
