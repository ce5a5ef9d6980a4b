// The terminal's life cycle: however the program ends (normally, by Ctrl-C, Ctrl-\, SIGTERM,
// SIGHUP or a crash), the terminal is left as it was: normal screen, cursor shown, line editing
// and echo on. A terminal that cannot be used is refused with the reason.
#include <gtest/gtest.h>
#include <signal.h>

#include <regex>
#include <sstream>

#include "tmux_harness.h"

namespace torv::testing {
namespace {

struct EndCase {
  const char* name;
  std::vector<std::string> keys;  // keys to send, or
  int signal_number;              // a signal to send to the program
  int exit_status;                // as the shell sees it
  bool crash = false;
};

#ifdef TORVTEST_SANITIZED
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

void PrintTo(const EndCase& end_case, std::ostream* out) { *out << end_case.name; }

class TerminalRestoreTest : public ::testing::TestWithParam<EndCase> {
 protected:
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }
};

bool HasWord(const std::string& text, const std::string& word) {
  std::istringstream words(text);
  for (std::string each; words >> each;) {
    if (each == word) return true;
  }
  return false;
}

TEST_P(TerminalRestoreTest, TerminalIsRestoredAndTheExitStatusTellsHow) {
  const EndCase& end = GetParam();
  // The shell traps Ctrl-C and Ctrl-\ so that it lives on to report, and then stays; no core
  // file is written. It stays as itself, not as a program of its own: the pane's time limit
  // forwards the signal to it too, and that copy may arrive only after the report.
  TmuxSession tmux(PaneCommand("tmux-256color", {TORVTEST_KEY_ECHO}, "C.UTF-8",
                               "ulimit -c 0; trap : INT QUIT",
                               "echo \"exit=$?\"; stty -a; echo finished; "
                               "while :; do sleep 60; done"));
  ASSERT_TRUE(tmux.WaitForText("count=0"));
  ASSERT_EQ(tmux.Format("#{alternate_on}"), "1");
  std::smatch pid;
  std::string pid_row = tmux.Screen().at(2);
  ASSERT_TRUE(std::regex_search(pid_row, pid, std::regex("pid=([0-9]+)"))) << pid_row;
  for (const std::string& key : end.keys) tmux.SendKeys({key});
  if (end.signal_number != 0) {
    // The keys have done their work (and the screen is back) before the signal comes.
    ASSERT_TRUE(tmux.WaitForText("count=" + std::to_string(end.keys.size())));
    kill(std::stoi(pid[1]), end.signal_number);
  }

  ASSERT_TRUE(tmux.WaitForText("finished"));
  EXPECT_EQ(tmux.Format("#{alternate_on}"), "0");
  EXPECT_EQ(tmux.Format("#{cursor_flag}"), "1");
  std::string text;
  for (const std::string& row : tmux.Screen()) text += row + "\n";
  if (end.crash && kSanitized) {
    EXPECT_FALSE(HasWord(text, "exit=0")) << text;
  } else {
    EXPECT_TRUE(HasWord(text, "exit=" + std::to_string(end.exit_status))) << text;
  }
  EXPECT_TRUE(HasWord(text, "icanon")) << text;
  EXPECT_TRUE(HasWord(text, "echo")) << text;
  EXPECT_FALSE(HasWord(text, "-icanon")) << text;
  EXPECT_FALSE(HasWord(text, "-echo")) << text;
}

const EndCase kEndCases[] = {
    {"NormalEnd", {"C-x"}, 0, 0},
    {"CtrlC", {"C-c"}, 0, 128 + SIGINT},
    {"CtrlBackslash", {"C-\\"}, 0, 128 + SIGQUIT},
    {"Sigterm", {}, SIGTERM, 128 + SIGTERM},
    {"Sighup", {}, SIGHUP, 128 + SIGHUP},
    {"SigtermAfterTheTerminalWasTakenAgain", {"r"}, SIGTERM, 128 + SIGTERM},
    {"SigsegvSent", {}, SIGSEGV, 128 + SIGSEGV, true},
    {"Fault", {"C-t"}, 0, 128 + SIGSEGV, true},
};

INSTANTIATE_TEST_SUITE_P(Ends, TerminalRestoreTest, ::testing::ValuesIn(kEndCases),
                         [](const ::testing::TestParamInfo<EndCase>& end_case) {
                           return std::string(end_case.param.name);
                         });

// What the program wrote to standard error while the screen was up appears on the normal
// screen afterwards (on the alternate screen it would have been lost).
TEST(TerminalStandardErrorTest, LinesWrittenWhileTheScreenIsUpAppearAfterwards) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tmux(
      PaneCommand("tmux-256color", {TORVTEST_KEY_ECHO}, "C.UTF-8", "", "echo done; exec cat"));
  ASSERT_TRUE(tmux.WaitForText("count=0"));
  tmux.SendKeys({"C-e"});
  ASSERT_TRUE(tmux.WaitForText("count=1"));
  tmux.SendKeys({"C-x"});
  ASSERT_TRUE(tmux.WaitForText("done"));
  std::vector<std::string> rows = tmux.Screen();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], "key echo: a line on standard error");
  EXPECT_EQ(rows[1], "done");
}

struct RefusedTerminal {
  const char* term;
  const char* message;
};

// Refused before anything is drawn: the terminal stays on its normal screen.
TEST(TerminalStartTest, TerminalThatCannotBeUsedIsRefusedWithTheReason) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const RefusedTerminal cases[] = {
      {"no-such-terminal", "key echo: cannot use the terminal type \"no-such-terminal\""},
      {"dumb", "key echo: TERM=dumb cannot move the cursor (no cup capability)"},
  };
  for (const RefusedTerminal& refused : cases) {
    SCOPED_TRACE(refused.term);
    TmuxSession tmux(PaneCommand(refused.term, {TORVTEST_KEY_ECHO}, "C.UTF-8", "",
                                 "echo \"exit=$?\"; exec cat"));
    ASSERT_TRUE(tmux.WaitForText("exit=1"));
    std::vector<std::string> rows = tmux.Screen();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], refused.message);
    EXPECT_EQ(rows[1], "exit=1");
    EXPECT_EQ(tmux.Format("#{alternate_on}"), "0");
  }
}

}  // namespace
}  // namespace torv::testing
