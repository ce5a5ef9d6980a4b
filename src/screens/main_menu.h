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

EntryPoint DrawMainScreen(ProgramState& state);
EntryPoint ShowMainValues(ProgramState& state);
// The entry point the chosen task continues at; nullopt once the menu program was started (in
// practice only a test's launcher comes back from that).
std::optional<EntryPoint> MainKeyLoop(ProgramState& state);

// Runs the menu from `entry` until the menu program has been started.
void RunMainMenu(ProgramState& state, EntryPoint entry);

// F9: the frame made active, then TORVMENU started with the block; when it cannot be started,
// the program-disk message, a key, and again, without end.
void LeaveForMenu(ProgramState& state);

}  // namespace torv
