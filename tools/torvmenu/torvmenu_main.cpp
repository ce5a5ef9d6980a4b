// torvmenu: the stand-in for the suite's menu program. One screen: F1 starts the report-index
// program with the settings block, F10 leaves the suite; every other key beeps.
#include <string>
#include <string_view>
#include <vector>

#include "app/terminal_program.h"
#include "platform/sibling_launcher.h"
#include "session/command_line.h"
#include "session/session.h"

namespace {

constexpr torv::ProgramUsage kUsage = {
    "torvmenu",
    "usage: torvmenu\n"
    "The suite's menu stand-in, on the terminal: F1 starts torvridx with the settings block of\n"
    "the state file (TORVANE_STATE, else TORVANE.STA in the current folder), F10 leaves.\n"};

struct MenuLine {
  int row;
  int column;  // 0 centres the text inside the frame
  int role;
  std::string_view text;
};
// Texts must stay inside the frame, which takes up rows 1 and 24 and columns 1 and 79.
constexpr MenuLine kLines[] = {
    {3, 0, torv::role::kHeading, "* * *  TORVANE Genealogy Suite  * * *"},
    {5, 0, torv::role::kHeading, "MAIN MENU"},
    {9, 26, torv::role::kPlain, "F1   Report INDEX Program"},
    {11, 26, torv::role::kPlain, "F10  Leave the suite"},
};
// One row below the frame, so a message never overwrites the border or the menu lines.
constexpr int kMessageRow = 25;
constexpr int kMessageLastColumn = 78;

void DrawFrame(torv::Session& session) {
  const std::string& box = session.suite.BoxChars;  // at least 8 in a filled block
  uint8_t attr = session.RoleAttribute(torv::role::kActiveFrame);
  torv::Screen& screen = session.screen();
  // The characters are in the order top left, top, top right, left, right, bottom left, bottom,
  // bottom right. The cast keeps codes above 127, such as 0xC9, from turning negative where char
  // is signed.
  auto at = [&box](int i) { return static_cast<uint8_t>(box[static_cast<size_t>(i)]); };
  screen.Put(1, 1, at(0), attr);
  // Fill takes the first and last column, so columns 2 to 78 lie between the two corners.
  screen.Fill(1, 2, 78, at(1), attr);
  screen.Put(1, 79, at(2), attr);
  for (int row = 2; row <= 23; ++row) {
    screen.Put(row, 1, at(3), attr);
    screen.Put(row, 79, at(4), attr);
  }
  screen.Put(24, 1, at(5), attr);
  screen.Fill(24, 2, 78, at(6), attr);
  screen.Put(24, 79, at(7), attr);
}

void DrawMenu(torv::Session& session) {
  // Clearing comes first, as it would wipe out a frame or text drawn before it.
  session.screen().Clear(session.RoleAttribute(torv::role::kPlain));
  DrawFrame(session);
  for (const MenuLine& line : kLines) {
    session.SetRole(line.role);
    // "MAIN MENU" has 9 characters, so it starts at (80 - 9) / 2 = 35, the half being dropped.
    int column = line.column != 0 ? line.column : (80 - static_cast<int>(line.text.size())) / 2;
    session.Write(line.row, column, line.text);
  }
  session.screen().ShowCursor(false);
}

void ShowMessage(torv::Session& session, const std::string& text) {
  // The role is set before the fill, which takes its colours from current_attr. The row is blanked
  // first so that a short message leaves no tail of a longer one.
  session.SetRole(torv::role::kPlain);
  session.screen().Fill(kMessageRow, 1, kMessageLastColumn, ' ', session.current_attr);
  session.Write(kMessageRow, 1, text.substr(0, kMessageLastColumn));
}

// F1 starts torvridx; when it cannot be started the reason stands on the message row.
int RunMenu(const torv::TerminalProgram& program) {
  torv::Session& session = program.session;
  DrawMenu(session);
  // The menu is drawn once, before the loop, and F10 is the only way out. A message stays on its
  // row until the next one replaces it; other keys beep without clearing it.
  for (;;) {
    torv::Key key = program.console.WaitKey();
    if (key == torv::keys::Scan(torv::keys::kF10)) return 0;
    if (key != torv::keys::Scan(torv::keys::kF1)) {
      session.Beep();
      continue;
    }
    // As in a hand-over to another program, Start returns only on failure, so the message needs no
    // test of run. The block is encoded afresh for each attempt, and the loop then waits for
    // another key.
    torv::Status run =
        program.launcher.Start(torv::kIndexProgram, torv::EncodeSuiteState(session.suite));
    ShowMessage(session, "Cannot start torvridx: " + run.message());
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words;
  // Read before the terminal is taken over, so the help text and faults appear as ordinary output.
  if (auto status = torv::ReadCommandLine({argv + 1, argv + argc}, kUsage, {}, 0, &words)) {
    return *status;
  }
  return torv::RunOnTerminal(kUsage.name, RunMenu);
}
