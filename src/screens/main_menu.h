// The main screen and its function-key loop. Each key runs one task to its end; the task names
// the entry point to continue at, and RunMainMenu dispatches, so nothing recurses.
//
//   DrawMainScreen  the whole screen over whatever it holds, then ShowMainValues
//   ShowMainValues  the values into the fields, the file checks when due, then MainKeyLoop
//   MainKeyLoop     row 25 blanked, the last task's label plain again, then one function key
#pragma once

#include <optional>

#include "screens/program_state.h"
#include "session/entry_point.h"

namespace torv {

// Row and column of the main screen's message for a menu program that cannot be started.
inline constexpr int kProgramDiskColumn = 22;
inline constexpr const char* kProgramDiskMessage = "Put PROGRAM disk in default drive...";

// What the main screen knows of the run so far: RunMainMenu keeps it and the tasks' ends set it.
struct MenuProgress {
  // No task has run yet: the start-up checks' silent messages stay silent.
  bool at_start_up = true;
  // The report files are checked when the values are shown: at start-up and after F1.
  bool check_files = true;
  // The outcome of the most recent file check, option-file save or load, or destination choice,
  // whichever task ran it: the main screen writes the first page number only after a success.
  bool last_check_ok = false;
};

EntryPoint DrawMainScreen(ProgramState& state);
EntryPoint ShowMainValues(ProgramState& state, MenuProgress& progress);
// The entry point the chosen task continues at; nullopt once the menu program was started (in
// practice only a test's launcher comes back from that).
std::optional<EntryPoint> MainKeyLoop(ProgramState& state, MenuProgress& progress);

// Runs the menu from `entry` until the menu program has been started.
void RunMainMenu(ProgramState& state, EntryPoint entry);

// F9: the frame made active, then TORVMENU started with the block; when it cannot be started,
// the program-disk message, a key, and again, without end.
void LeaveForMenu(ProgramState& state);

}  // namespace torv
