// A test program on the real terminal: the 256 screen bytes as a 16×16 chart in columns 1-16 of
// rows 1-16, and the colours in columns 20-35: row f + 1 holds foreground f on the backgrounds
// 0-7 (one "X" every second column), row 18 foregrounds 0-15 blinking on black; a "Z" in the
// bottom-right cell.
#include <cstdio>
#include <memory>

#include "platform/terminal/terminal_console.h"

int main() {
  std::unique_ptr<torv::TerminalConsole> console;
  torv::Status status = torv::TerminalConsole::Start(&console);
  if (!status.ok()) {
    std::fprintf(stderr, "chart: %s\n", status.message().c_str());
    return 1;
  }
  torv::Screen& screen = console->screen();
  screen.Clear(0x07);
  for (int byte = 0; byte < 256; ++byte) {
    screen.Put(byte / 16 + 1, byte % 16 + 1, static_cast<uint8_t>(byte), 0x07);
  }
  for (int foreground = 0; foreground < 16; ++foreground) {
    for (int background = 0; background < 8; ++background) {
      screen.Put(foreground + 1, 20 + background * 2, 'X',
                 static_cast<uint8_t>(background << 4 | foreground));
    }
    screen.Put(18, 20 + foreground * 2, 'X', static_cast<uint8_t>(0x80 | foreground));
  }
  screen.Put(torv::kScreenRows, torv::kScreenColumns, 'Z', 0x07);
  for (;;) console->WaitKey();
}
