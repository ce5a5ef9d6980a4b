#include "platform/terminal/terminal_console.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/terminal/colour_scheme.h"
#include "platform/terminal/keyboard.h"
#include "platform/terminal/presenter.h"
#include "platform/terminal/terminal_guard.h"

namespace torv {
namespace {

// Esc has to be told apart from the start of a sequence by waiting; 25 ms is long enough for a
// sequence's bytes to follow each other and short enough for Esc to feel immediate.
constexpr int kEscapeDelayMs = 25;

// A terminfo string, or nullptr when the terminal lacks it.
const char* TerminalString(const char* name) {
  const char* value = tigetstr(name);
  return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

// A terminfo string without its padding ("$<5>"), or "" when the terminal lacks it.
std::string Capability(const char* name) {
  const char* value = TerminalString(name);
  if (value == nullptr) return "";
  std::string text;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    text.push_back(*p);
  }
  return text;
}

// What a signal handler writes in place of endwin(): CAN first, which ends any escape sequence
// curses may have been in the middle of, then attributes off, the cursor to the last line, the
// normal screen, the cursor shown and the keypad back in its normal mode.
std::string RestoreBytes() {
  std::string bytes = "\030" + Capability("sgr0");
  if (const char* cup = TerminalString("cup")) {
    const char* last_line = tiparm(cup, LINES - 1, 0);
    if (last_line != nullptr) bytes += last_line;
  }
  return bytes + Capability("rmcup") + Capability("cnorm") + Capability("rmkx");
}

Status UnknownTerminalType() {
  const char* term = std::getenv("TERM");
  return Status::IoError(std::string("cannot use the terminal type \"") + (term ? term : "") +
                         "\"");
}

// Reads TERM's description before curses takes the screen and refuses a terminal the screen
// cannot be drawn on, so that nothing is drawn there at all.
Status CheckTerminalType() {
  TERMINAL* previous = cur_term;
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return UnknownTerminalType();
  const char* term = std::getenv("TERM");
  const bool moves_cursor = TerminalString("cup") != nullptr;
  del_curterm(cur_term);
  set_curterm(previous);
  if (!moves_cursor) {
    return Status::IoError(std::string("TERM=") + (term ? term : "") +
                           " cannot move the cursor (no cup capability)");
  }
  return Status::Ok();
}

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

ColourMode StartColours() {
  if (!has_colors()) return ColourMode::kMonochrome;
  start_color();
  return ChooseColourMode(true, COLORS, COLOR_PAIRS);
}

// xterm's request to resize the window ("CSI 8 ; rows ; columns t"); terminals that do not
// allow it ignore it like any unknown control sequence.
void AskToGrow() {
  if (LINES >= kScreenRows && COLS >= kScreenColumns) return;
  std::string request = "\033[8;" + std::to_string(std::max(LINES, kScreenRows)) + ";" +
                        std::to_string(std::max(COLS, kScreenColumns)) + "t";
  putp(request.c_str());  // goes out with the first refresh
}

class CursesConsole final : public TerminalConsole {
 public:
  CursesConsole(SCREEN* terminal, ColourMode mode, bool unicode)
      : terminal_(terminal), presenter_(mode, unicode) {
    keyboard_.Start();
  }
  ~CursesConsole() override {
    Stop();
    delscreen(terminal_);
  }

  Screen& screen() override { return screen_; }

  void Refresh() override {
    if (!stopped_) presenter_.Show(screen_);
  }

  Key WaitKey() override {
    Refresh();
    for (;;) {
      KeyEvent event = keyboard_.Read(/*wait=*/true);
      if (Accept(event)) return event.key;
    }
  }

  std::optional<Key> PollKey() override {
    for (;;) {
      KeyEvent event = keyboard_.Read(/*wait=*/false);
      if (event.kind == KeyEvent::Kind::kNothing) return std::nullopt;
      if (Accept(event)) return event.key;
    }
  }

  // A terminal bell has no pitch or length.
  void Beep(int, int) override {
    if (!stopped_) beep();
  }

  void Stop() override {
    if (stopped_) return;
    stopped_ = true;
    endwin();
    terminal_guard::End();
  }

 private:
  // True when the event is a key for the program. Keys typed while the screen cannot be shown
  // are dropped: the user cannot see what they would do.
  bool Accept(const KeyEvent& event) {
    if (event.kind == KeyEvent::Kind::kResize) {
      presenter_.Invalidate();
      presenter_.Show(screen_);
      return false;
    }
    return event.kind == KeyEvent::Kind::kKey && !presenter_.TooSmall();
  }

  SCREEN* terminal_;
  Screen screen_;
  Presenter presenter_;
  Keyboard keyboard_;
  bool stopped_ = false;
};

}  // namespace

TerminalConsole::~TerminalConsole() = default;

Status TerminalConsole::Start(std::unique_ptr<TerminalConsole>* console) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    return Status::IoError("standard input and output must be a terminal");
  }
  if (Status usable = CheckTerminalType(); !usable.ok()) return usable;
  // Only the character type follows the user's locale: number formatting stays "C".
  std::setlocale(LC_CTYPE, "");
  terminal_guard::Begin(STDOUT_FILENO);
  SCREEN* terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) {
    terminal_guard::End();
    return UnknownTerminalType();
  }
  set_term(terminal);
  cbreak();  // Ctrl-C, Ctrl-\ and Ctrl-Z stay signals
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(kEscapeDelayMs);
  ColourMode mode = StartColours();
  terminal_guard::Arm(RestoreBytes());
  AskToGrow();
  *console = std::make_unique<CursesConsole>(terminal, mode, LocaleIsUtf8());
  return Status::Ok();
}

}  // namespace torv
