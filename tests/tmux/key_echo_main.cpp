// A test program on the real terminal: shows the code of the last key (and whether it was a
// scan code) so that a test driving the terminal sees which key arrived.
//   row 1  "last: code=C ext=E count=N"
//   row 2  "poll: code=C ext=E polls=N" after `p`: the first key found by polling
//   row 3  "pid=P"
// `b` rings the bell once; `r` gives the terminal back and takes it again; `c` shows the cursor at
// row 5, column 10, `h` hides it; Ctrl-E writes a line to standard error; Ctrl-X ends normally;
// Ctrl-T faults (a write to a read-only page).
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/terminal/terminal_console.h"

namespace {

constexpr int kCtrlE = 5;
constexpr int kCtrlT = 20;
constexpr int kCtrlX = 24;

void ShowLine(torv::Screen& screen, int row, const std::string& text) {
  screen.Fill(row, 1, torv::kScreenColumns, ' ', 0x07);
  screen.Write(row, 1, text, 0x07);
}

std::string KeyText(torv::Key key) {
  return "code=" + std::to_string(key.code) + " ext=" + std::to_string(key.extended ? 1 : 0);
}

// Tests the keyboard without waiting until a key comes; the count shows that the test returned
// while no key was there.
void PollForKey(torv::Console& console) {
  ShowLine(console.screen(), 2, "poll: waiting");
  console.Refresh();
  long polls = 0;
  for (;;) {
    ++polls;
    if (std::optional<torv::Key> key = console.PollKey()) {
      ShowLine(console.screen(), 2, "poll: " + KeyText(*key) + " polls=" + std::to_string(polls));
      return;
    }
    usleep(1000);
  }
}

void Fault() {
  void* page = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  *static_cast<volatile char*>(page) = 1;
}

bool Start(std::unique_ptr<torv::TerminalConsole>* console) {
  torv::Status status = torv::TerminalConsole::Start(console);
  if (!status.ok()) std::fprintf(stderr, "key echo: %s\n", status.message().c_str());
  return status.ok();
}

// Gives the terminal back and takes it again, keeping the grid, as the program does when the
// exec of a sibling failed.
bool Restart(std::unique_ptr<torv::TerminalConsole>* console) {
  torv::Screen kept = (*console)->screen();
  (*console)->Stop();
  console->reset();
  if (!Start(console)) return false;
  (*console)->screen() = kept;
  return true;
}

}  // namespace

int main() {
  std::unique_ptr<torv::TerminalConsole> console;
  if (!Start(&console)) return 1;
  console->screen().Clear(0x07);
  ShowLine(console->screen(), 1, "last: none count=0");
  ShowLine(console->screen(), 3, "pid=" + std::to_string(getpid()));
  for (int count = 1;; ++count) {
    torv::Key key = console->WaitKey();
    torv::Screen& screen = console->screen();
    ShowLine(screen, 1, "last: " + KeyText(key) + " count=" + std::to_string(count));
    if (key == torv::keys::Char(kCtrlX)) break;
    if (key == torv::keys::Char(kCtrlT)) Fault();
    if (key == torv::keys::Char(kCtrlE)) std::fputs("key echo: a line on standard error\n", stderr);
    if (key == torv::keys::Char('b')) console->Beep(800, 2);
    if (key == torv::keys::Char('p')) PollForKey(*console);
    if (key == torv::keys::Char('c')) {
      screen.SetCursor(5, 10);
      screen.ShowCursor(true);
    }
    if (key == torv::keys::Char('h')) screen.ShowCursor(false);
    if (key == torv::keys::Char('r') && !Restart(&console)) return 1;
  }
  console->Stop();
  return 0;
}
