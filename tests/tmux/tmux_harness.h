// Drives programs on a real terminal: a private tmux server (its own socket in the test's
// temporary folder, no configuration file) with one 80×25 window whose pane runs a shell command
// line for at most ten minutes; keys are sent with send-keys, the screen is read back with
// capture-pane, and waits poll the screen instead of sleeping.
//
//   torv::testing::TmuxSession tmux(torv::testing::PaneCommand("xterm", {program}));
//   tmux.SendKeys({"F1"});
//   EXPECT_TRUE(tmux.WaitForText("code=59"));
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace torv::testing {

using namespace std::chrono_literals;

// Whether tmux can be run here at all.
bool TmuxAvailable();

// A shell word that stands for `text` exactly.
std::string ShellQuote(const std::string& text);

// The pane's command line: `words` run with TERM and LANG set as given (LC_ALL, LC_CTYPE and
// ESCDELAY removed), after `before` (shell commands, may be empty) and followed by `after`.
std::string PaneCommand(const std::string& term, const std::vector<std::string>& words,
                        const std::string& lang = "C.UTF-8", const std::string& before = "",
                        const std::string& after = "");

class TmuxSession {
 public:
  explicit TmuxSession(const std::string& command, int width = 80, int height = 25);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Runs one tmux command on this server (the target pane is "main"); returns its output.
  std::string Tmux(std::vector<std::string> arguments);

  void SendKeys(const std::vector<std::string>& key_names);
  // Raw bytes as hexadecimal pairs separated by blanks, such as "1b 5b 5b 41".
  void SendBytes(const std::string& hex);
  // Sends Esc, then pauses past the escape delay so that the next key is not read as part of
  // an escape sequence.
  void PressEscape();
  void Resize(int width, int height);

  // The screen as text, one string per row (trailing blanks trimmed by tmux).
  std::vector<std::string> Screen();
  // The screen with its SGR attributes (capture-pane -e).
  std::string StyledScreen();
  // A format such as "#{alternate_on}" expanded for the pane.
  std::string Format(const std::string& format);

  // Polls the screen every 20 ms until `done` holds, up to `timeout`; the failure shows the
  // last screen.
  ::testing::AssertionResult WaitUntil(
      const std::function<bool(const std::vector<std::string>&)>& done,
      std::chrono::milliseconds timeout = 10s);
  ::testing::AssertionResult WaitForText(const std::string& text,
                                         std::chrono::milliseconds timeout = 10s);
  // Polls a format until it expands to `value`.
  ::testing::AssertionResult WaitForFormat(const std::string& format, const std::string& value,
                                           std::chrono::milliseconds timeout = 10s);

 private:
  std::string socket_;
};

// One cell of a styled capture, with the colours as terminal colour numbers 0-15 (-1 for the
// terminal's default). Bold with 30-37 and 90-97 count as the same bright colour.
struct StyledCell {
  char32_t glyph = U' ';
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  bool line_drawing = false;  // `glyph` is a letter of the line-drawing set (between SO and SI)
};
// The rows of a capture-pane -e text.
std::vector<std::vector<StyledCell>> ParseStyledScreen(const std::string& text);

// The code points of a UTF-8 text.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace torv::testing
