/*
 * Turns each request to a session into one run of the tmux client and parses what it prints.
 * TmuxSession's methods all go through Tmux(), which adds the session's socket and passes the
 * words to Run(); that returns only when the client has ended, so requests take effect in call
 * order. The constructor starts the server that later calls talk to, and the destructor ends it.
 * Waits repeat a capture or a format until it fits or a deadline passes. Styled captures are
 * decoded from UTF-8 first, then their attribute codes are replayed to give each cell its look.
 */
#include "tmux_harness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <sstream>
#include <thread>

namespace torv::testing {
namespace {

struct CommandResult {
  // Stays -1 when the program could not be started or did not exit normally, so it never equals a
  // real exit status.
  int status = -1;
  std::string output;
};

// Runs a program (looked up on PATH) without a shell and collects its standard output.
CommandResult Run(const std::vector<std::string>& arguments) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return {};
  // If fork fails, child is -1 and the code below still works: closing the write end makes read
  // report the end at once, waitpid is skipped and status stays -1.
  pid_t child = fork();
  if (child == 0) {
    dup2(pipe_fds[1], STDOUT_FILENO);
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    // The pointers refer to the strings in `arguments`, which live until execvp replaces the
    // process. execvp needs the null pointer at the end.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only if execvp failed. _exit skips the exit handlers and buffered output that the
    // child copied from the test process; 127 is the shell's status for a command not found.
    _exit(127);
  }
  // While the parent held this end open, read would never see the end of the output.
  close(pipe_fds[1]);
  CommandResult result;
  char buffer[4096];
  ssize_t count;
  // The output is drained before waitpid, because a child that fills the pipe blocks until
  // somebody reads and would never exit.
  while ((count = read(pipe_fds[0], buffer, sizeof buffer)) > 0) {
    result.output.append(buffer, static_cast<size_t>(count));
  }
  close(pipe_fds[0]);
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    result.status = WEXITSTATUS(status);
  }
  return result;
}

std::string ScreenText(const std::vector<std::string>& rows) {
  std::string text = "screen:\n";
  for (size_t row = 0; row < rows.size(); ++row)
    text += std::to_string(row + 1) + "|" + rows[row] + "\n";
  return text;
}

// Blank lines are kept, so an index is a screen row, but the final newline adds none: "a\n\nb\n"
// gives three strings. Empty output gives no rows at all, so callers check the size before
// indexing.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace

// Asking for the version needs no server. Without tmux on PATH, Run gives 127.
bool TmuxAvailable() { return Run({"tmux", "-V"}).status == 0; }

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      // Nothing can be escaped inside single quotes, so the quotes are closed, an escaped quote
      // added and the quotes opened again: it's becomes 'it'\''s'.
      quoted += "'\\''";
    } else {
      quoted.push_back(c);
    }
  }
  return quoted + "'";
}

std::string PaneCommand(const std::string& term, const std::vector<std::string>& words,
                        const std::string& lang, const std::string& before,
                        const std::string& after) {
  std::string command = before.empty() ? "" : before + "; ";
  // LC_ALL and LC_CTYPE would override LANG, so they are removed. The settings reach only the
  // program in `words`, not the commands before and after it.
  command += "env -u LC_ALL -u LC_CTYPE -u ESCDELAY TERM=" + ShellQuote(term) +
             " LANG=" + ShellQuote(lang);
  for (const std::string& word : words) command += " " + ShellQuote(word);
  // Joined with a semicolon, `after` runs however the program ended and can still read its exit
  // status from $?.
  if (!after.empty()) command += "; " + after;
  return command;
}

// A server outlives a test that was killed; the pane's time limit ends it (and its program,
// which the closed terminal hangs up) all the same.
constexpr int kPaneLifetimeSeconds = 600;

TmuxSession::TmuxSession(const std::string& command, int width, int height) {
  // Together with the process id the counter gives each session its own socket, also when tests
  // run in parallel processes.
  static std::atomic<int> sessions{0};
  socket_ = ::testing::TempDir() + "/torvtest-" + std::to_string(getpid()) + "-" +
            std::to_string(sessions++) + ".sock";
  // --foreground leaves the command in the terminal's foreground group, so it can read keys and
  // receive Ctrl-C. The command is quoted as one word for the inner sh.
  std::string limited = "exec timeout --foreground " + std::to_string(kPaneLifetimeSeconds) +
                        " sh -c " + ShellQuote(command);
  // The session is detached, so no terminal is needed, and its size must be given. This returns
  // perhaps before the program has drawn anything, so tests wait for a text first.
  Tmux({"new-session", "-d", "-s", "main", "-x", std::to_string(width), "-y",
        std::to_string(height), limited});
}

TmuxSession::~TmuxSession() {
  // The client finds the server through the socket, so the file may be removed only after this.
  Tmux({"kill-server"});
  unlink(socket_.c_str());
}

std::string TmuxSession::Tmux(std::vector<std::string> arguments) {
  // These options belong to tmux itself and must stand before the command name.
  arguments.insert(arguments.begin(), {"tmux", "-S", socket_, "-f", "/dev/null"});
  return Run(arguments).output;
}

void TmuxSession::SendKeys(const std::vector<std::string>& key_names) {
  std::vector<std::string> arguments = {"send-keys", "-t", "main"};
  arguments.insert(arguments.end(), key_names.begin(), key_names.end());
  Tmux(arguments);
}

void TmuxSession::SendBytes(const std::string& hex) {
  std::vector<std::string> arguments = {"send-keys", "-t", "main", "-H"};
  std::istringstream stream(hex);
  for (std::string byte; stream >> byte;) arguments.push_back(byte);
  Tmux(arguments);
}

void TmuxSession::PressEscape() {
  SendKeys({"Escape"});
  std::this_thread::sleep_for(150ms);
}

void TmuxSession::Resize(int width, int height) {
  Tmux({"resize-window", "-t", "main", "-x", std::to_string(width), "-y", std::to_string(height)});
}

std::vector<std::string> TmuxSession::Screen() {
  return Lines(Tmux({"capture-pane", "-p", "-t", "main"}));
}

std::string TmuxSession::StyledScreen() { return Tmux({"capture-pane", "-p", "-e", "-t", "main"}); }

std::string TmuxSession::Format(const std::string& format) {
  // The output ends with a newline, which is taken off so that callers can compare with a plain
  // value such as "1".
  std::string value = Tmux({"display-message", "-p", "-t", "main", format});
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

::testing::AssertionResult TmuxSession::WaitUntil(
    const std::function<bool(const std::vector<std::string>&)>& done,
    std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    std::vector<std::string> rows = Screen();
    // The condition is tried before the deadline is looked at, so it is checked at least once and
    // a late success still counts.
    if (done(rows)) return ::testing::AssertionSuccess();
    if (std::chrono::steady_clock::now() > deadline) {
      return ::testing::AssertionFailure() << "timed out; " << ScreenText(rows);
    }
    std::this_thread::sleep_for(20ms);
  }
}

::testing::AssertionResult TmuxSession::WaitForText(const std::string& text,
                                                    std::chrono::milliseconds timeout) {
  ::testing::AssertionResult result = WaitUntil(
      [&](const std::vector<std::string>& rows) {
        for (const std::string& row : rows) {
          // The text must lie within one row, and any part of a row matches: "count=1" is also
          // found in "count=10".
          if (row.find(text) != std::string::npos) return true;
        }
        return false;
      },
      timeout);
  if (!result) result << "\nwaiting for \"" << text << "\"";
  return result;
}

::testing::AssertionResult TmuxSession::WaitForFormat(const std::string& format,
                                                      const std::string& value,
                                                      std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    std::string now = Format(format);
    // The whole value must be equal, unlike the search in WaitForText.
    if (now == value) return ::testing::AssertionSuccess();
    if (std::chrono::steady_clock::now() > deadline) {
      return ::testing::AssertionFailure() << format << " is \"" << now << "\", not \"" << value
                                           << "\"; " << ScreenText(Screen());
    }
    std::this_thread::sleep_for(20ms);
  }
}

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The shifted mask keeps the payload bits of the lead byte, and each following byte adds six.
    // For E2 95 94: 0xE2 & 0x0F = 2, then 0x95, then 0x2554, which is ╔.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    // The size test stops at the end of a text that is cut off within a character.
    for (int k = 1; k < length && i + static_cast<size_t>(k) < text.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
    }
    out.push_back(code);
    i += static_cast<size_t>(length);
  }
  return out;
}

namespace {

struct SgrState {
  int foreground = -1;  // 0-7 from 30-37, 8-15 from 90-97 or 38;5;n
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  bool line_drawing = false;
};

// Codes apply in order on top of what is already set, so a later one wins. Codes not listed here
// change nothing.
void ApplySgr(SgrState& state, const std::vector<int>& codes) {
  for (size_t i = 0; i < codes.size(); ++i) {
    int code = codes[i];
    if (code == 0) {
      state = SgrState{};
    } else if (code == 1) {
      state.bold = true;
    } else if (code == 22) {
      state.bold = false;
    } else if (code == 5) {
      state.blink = true;
    } else if (code == 25) {
      state.blink = false;
    } else if (code == 4) {
      state.underline = true;
    } else if (code == 24) {
      state.underline = false;
    } else if (code == 7) {
      state.reverse = true;
    } else if (code == 27) {
      state.reverse = false;
    } else if (code >= 30 && code <= 37) {
      state.foreground = code - 30;
    } else if (code >= 90 && code <= 97) {
      state.foreground = code - 90 + 8;
    } else if (code == 39) {
      state.foreground = -1;
    } else if (code >= 40 && code <= 47) {
      state.background = code - 40;
    } else if (code >= 100 && code <= 107) {
      state.background = code - 100 + 8;
    } else if (code == 49) {
      state.background = -1;
    } else if ((code == 38 || code == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
      (code == 38 ? state.foreground : state.background) = codes[i + 2];
      // Skips the 5 and the colour number, which would otherwise be read as codes of their own: in
      // 38;5;11 the 5 would switch blink on.
      i += 2;
    }
  }
}

}  // namespace

std::vector<std::vector<StyledCell>> ParseStyledScreen(const std::string& text) {
  // There is a row from the start and each newline opens another, so text that ends in a newline
  // gives one empty row more than the screen has.
  std::vector<std::vector<StyledCell>> rows(1);
  // Lives across cells and rows, because a capture writes codes only where the look changes.
  SgrState state;
  std::u32string glyphs = DecodeUtf8(text);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    char32_t glyph = glyphs[i];
    if (glyph == U'\033' && i + 1 < glyphs.size() && glyphs[i + 1] == U'[') {
      // The first code starts as 0, so a sequence without numbers, ESC [ m, acts as a reset.
      std::vector<int> codes(1, 0);
      size_t j = i + 2;
      for (; j < glyphs.size() && glyphs[j] != U'm'; ++j) {
        if (glyphs[j] == U';' || glyphs[j] == U':') {
          codes.push_back(0);
        } else {
          // Builds the number digit by digit: "1;33" gives {1}, {1, 0}, {1, 3} and then {1, 33}.
          codes.back() = codes.back() * 10 + static_cast<int>(glyphs[j] - U'0');
        }
      }
      ApplySgr(state, codes);
      // Leaves i on the closing m, which the loop's own step then passes.
      i = j;
      continue;
    }
    if (glyph == U'\016' || glyph == U'\017') {
      state.line_drawing = glyph == U'\016';
      continue;
    }
    if (glyph == U'\n') {
      rows.emplace_back();
      continue;
    }
    StyledCell cell;
    cell.glyph = glyph;
    // Bold with codes 30-37 means the bright colour, so 1;33 and 93 both give 11. Only the cell is
    // changed; the state keeps the basic colour for when bold is switched off.
    cell.foreground = state.foreground >= 0 && state.foreground < 8 && state.bold
                          ? state.foreground + 8
                          : state.foreground;
    cell.background = state.background;
    cell.bold = state.bold;
    cell.blink = state.blink;
    cell.reverse = state.reverse;
    cell.underline = state.underline;
    cell.line_drawing = state.line_drawing;
    rows.back().push_back(cell);
  }
  return rows;
}

}  // namespace torv::testing
