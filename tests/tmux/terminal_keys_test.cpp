// The keyboard on a real terminal: every key of the program under each supported TERM, whatever
// family of sequences arrives, as the key-echo program reports it.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "tmux_harness.h"

namespace torv::testing {
namespace {

const char* const kTerms[] = {"xterm",           "xterm-256color", "tmux-256color",        "screen",
                              "screen-256color", "linux",          "rxvt-unicode-256color"};

struct KeyCase {
  const char* what;
  bool hex;  // `send` is raw bytes rather than a tmux key name
  const char* send;
  int code;
  bool extended;
};

// tmux's own sequences for its key names, then the other families' sequences as raw bytes, then
// the character keys and the Alt+digit function keys.
const KeyCase kKeyCases[] = {
    {"F1", false, "F1", 59, true},
    {"F2", false, "F2", 60, true},
    {"F3", false, "F3", 61, true},
    {"F4", false, "F4", 62, true},
    {"F5", false, "F5", 63, true},
    {"F6", false, "F6", 64, true},
    {"F7", false, "F7", 65, true},
    {"F8", false, "F8", 66, true},
    {"F9", false, "F9", 67, true},
    {"F10", false, "F10", 68, true},
    {"Home", false, "Home", 71, true},
    {"PgUp", false, "PPage", 73, true},
    {"Left", false, "Left", 75, true},
    {"Right", false, "Right", 77, true},
    {"End", false, "End", 79, true},
    {"PgDn", false, "NPage", 81, true},
    {"Del", false, "DC", 83, true},
    {"Shift-Tab", false, "BTab", 15, true},
    {"Ctrl-End", false, "C-End", 117, true},
    {"Up", false, "Up", 72, true},
    {"Down", false, "Down", 80, true},
    {"Ins", false, "IC", 82, true},
    {"Enter", false, "Enter", 13, false},
    {"Backspace", false, "BSpace", 8, false},
    {"Tab", false, "Tab", 9, false},
    {"linux F1", true, "1b 5b 5b 41", 59, true},
    {"linux F2", true, "1b 5b 5b 42", 60, true},
    {"linux F3", true, "1b 5b 5b 43", 61, true},
    {"linux F4", true, "1b 5b 5b 44", 62, true},
    {"linux F5", true, "1b 5b 5b 45", 63, true},
    {"rxvt F1", true, "1b 5b 31 31 7e", 59, true},
    {"rxvt F2", true, "1b 5b 31 32 7e", 60, true},
    {"rxvt F3", true, "1b 5b 31 33 7e", 61, true},
    {"rxvt F4", true, "1b 5b 31 34 7e", 62, true},
    {"xterm F1", true, "1b 4f 50", 59, true},
    {"xterm F2", true, "1b 4f 51", 60, true},
    {"xterm F3", true, "1b 4f 52", 61, true},
    {"xterm F4", true, "1b 4f 53", 62, true},
    {"rxvt Home", true, "1b 5b 37 7e", 71, true},
    {"rxvt End", true, "1b 5b 38 7e", 79, true},
    {"vt220 Home", true, "1b 5b 31 7e", 71, true},
    {"vt220 End", true, "1b 5b 34 7e", 79, true},
    {"xterm Home", true, "1b 4f 48", 71, true},
    {"xterm End", true, "1b 4f 46", 79, true},
    {"ansi Home", true, "1b 5b 48", 71, true},
    {"ansi End", true, "1b 5b 46", 79, true},
    {"xterm Ctrl-End", true, "1b 5b 31 3b 35 46", 117, true},
    {"rxvt Ctrl-End", true, "1b 5b 38 5e", 117, true},
    {"CSI Shift-Tab", true, "1b 5b 5a", 15, true},
    {"linux Shift-Tab", true, "1b 09", 15, true},
    {"CR", true, "0d", 13, false},
    {"LF", true, "0a", 13, false},
    {"BS", true, "08", 8, false},
    {"DEL", true, "7f", 8, false},
    {"letter", false, "a", 'a', false},
    {"capital", false, "Z", 'Z', false},
    {"e acute in UTF-8", true, "c3 a9", 0x82, false},
    // Alt+1 ... Alt+0 (Esc and the digit in one burst) for terminals that keep F1 and F10.
    {"Alt+1", false, "M-1", 59, true},
    {"Alt+5", true, "1b 35", 63, true},
    {"Alt+9", false, "M-9", 67, true},
    {"Alt+0", false, "M-0", 68, true},
};

class KeyDecodingTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }
};

std::string EchoOf(int code, bool extended, int count) {
  return "last: code=" + std::to_string(code) + " ext=" + std::to_string(extended ? 1 : 0) +
         " count=" + std::to_string(count);
}

int CountOn(const std::vector<std::string>& rows) {
  std::smatch match;
  if (rows.empty() || !std::regex_search(rows[0], match, std::regex("count=([0-9]+)"))) return -1;
  return std::stoi(match[1]);
}

TEST_P(KeyDecodingTest, EveryKeyArrivesAsItsCodeWhateverSequenceFamilyIsSent) {
  TmuxSession tmux(PaneCommand(GetParam(), {TORVTEST_KEY_ECHO}));
  ASSERT_TRUE(tmux.WaitForText("count=0"));
  for (const KeyCase& key : kKeyCases) {
    SCOPED_TRACE(std::string(GetParam()) + ", " + key.what);
    // Counted from what the screen shows, so that one lost key does not fail all that follow.
    int count = CountOn(tmux.Screen());
    if (key.hex) {
      tmux.SendBytes(key.send);
    } else {
      tmux.SendKeys({key.send});
    }
    EXPECT_TRUE(tmux.WaitForText(EchoOf(key.code, key.extended, count + 1), 3s));
  }
}

TEST_P(KeyDecodingTest, UnknownSequencesAreSwallowedWhole) {
  TmuxSession tmux(PaneCommand(GetParam(), {TORVTEST_KEY_ECHO}));
  ASSERT_TRUE(tmux.WaitForText("count=0"));
  // An unknown CSI with parameters and an intermediate byte, an unknown SS3, F12 (no key of the
  // program), a character the PC set lacks (the euro sign); then a plain key, which must be the
  // very next one to arrive.
  tmux.SendBytes("1b 5b 39 39 3b 35 20 7e");
  tmux.SendBytes("1b 4f 7a");
  tmux.SendKeys({"F12"});
  tmux.SendBytes("e2 82 ac");
  tmux.SendKeys({"x"});
  EXPECT_TRUE(tmux.WaitForText(EchoOf('x', false, 1)));
}

INSTANTIATE_TEST_SUITE_P(Terms, KeyDecodingTest, ::testing::ValuesIn(kTerms),
                         [](const ::testing::TestParamInfo<const char*>& term) {
                           std::string name = term.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

class TerminalKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }
};

// Curses waits 1000 ms after a lone Esc unless told otherwise; the console must deliver it in
// a few tens of milliseconds. The bound leaves room for a loaded machine and for the polling.
TEST_F(TerminalKeyboardTest, LoneEscArrivesWellBeforeCursesDefaultDelay) {
  TmuxSession tmux(PaneCommand("tmux-256color", {TORVTEST_KEY_ECHO}));
  ASSERT_TRUE(tmux.WaitForText("count=0"));
  auto fastest = std::chrono::milliseconds::max();
  for (int count = 1; count <= 3; ++count) {
    auto sent = std::chrono::steady_clock::now();
    tmux.SendKeys({"Escape"});
    ASSERT_TRUE(tmux.WaitUntil(
        [&](const std::vector<std::string>& rows) {
          return !rows.empty() && rows[0] == EchoOf(27, false, count);
        },
        5s));
    fastest = std::min(fastest, std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - sent));
  }
  EXPECT_LT(fastest.count(), 400) << "fastest Esc took " << fastest.count() << " ms";
}

TEST_F(TerminalKeyboardTest, EscFollowedByACharacterIsTwoKeysWhetherPausedOrNot) {
  TmuxSession tmux(PaneCommand("xterm", {TORVTEST_KEY_ECHO}));
  ASSERT_TRUE(tmux.WaitForText("count=0"));
  tmux.PressEscape();
  tmux.SendKeys({"a"});
  EXPECT_TRUE(tmux.WaitForText(EchoOf('a', false, 2)));
  // Esc and a character in one burst (what Alt-a sends) are no sequence either.
  tmux.SendBytes("1b 61");
  EXPECT_TRUE(tmux.WaitForText(EchoOf('a', false, 4)));
}

// Only Esc and a digit in one burst are a function key: a digit typed after the Esc was
// delivered is a digit.
TEST_F(TerminalKeyboardTest, EscThenADigitTypedAfterTheDelayStaysEscAndTheDigit) {
  TmuxSession tmux(PaneCommand("xterm", {TORVTEST_KEY_ECHO}));
  ASSERT_TRUE(tmux.WaitForText("count=0"));
  tmux.PressEscape();
  ASSERT_TRUE(tmux.WaitForText(EchoOf(27, false, 1)));
  tmux.SendKeys({"1"});
  EXPECT_TRUE(tmux.WaitForText(EchoOf('1', false, 2)));
  tmux.PressEscape();
  tmux.SendKeys({"0"});
  EXPECT_TRUE(tmux.WaitForText(EchoOf('0', false, 4)));
}

TEST_F(TerminalKeyboardTest, PollingFindsAltDigitAsItsFunctionKey) {
  TmuxSession tmux(PaneCommand("tmux-256color", {TORVTEST_KEY_ECHO}));
  ASSERT_TRUE(tmux.WaitForText("count=0"));
  tmux.SendKeys({"p"});
  ASSERT_TRUE(tmux.WaitForText("poll: waiting"));
  tmux.SendKeys({"M-0"});
  EXPECT_TRUE(tmux.WaitForText("poll: code=68 ext=1 polls="));
}

TEST_F(TerminalKeyboardTest, PollingReturnsWhileNoKeyWaitsAndFindsTheKeyAfterAnUnknownSequence) {
  TmuxSession tmux(PaneCommand("xterm-256color", {TORVTEST_KEY_ECHO}));
  ASSERT_TRUE(tmux.WaitForText("count=0"));
  tmux.SendKeys({"p"});
  ASSERT_TRUE(tmux.WaitForText("poll: waiting"));
  // Polling went on without a key: the count grows while nothing is sent.
  std::regex polls("polls=([0-9]+)");
  tmux.SendBytes("1b 5b 39 39 7e 61");
  ASSERT_TRUE(tmux.WaitForText("poll: code=97 ext=0 polls="));
  std::smatch match;
  std::string row = tmux.Screen().at(1);
  ASSERT_TRUE(std::regex_search(row, match, polls)) << row;
  EXPECT_GT(std::stol(match[1]), 1);
}

}  // namespace
}  // namespace torv::testing
