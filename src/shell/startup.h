// The program's start with a filled block (hand_over.h deals with the block itself): the
// program-wide values are prepared and the main menu entered.
#pragma once

#include "screens/program_state.h"

namespace torv {

// The start of a filled block: PlainAttribute, psetup/fwidth/flength from PrinterParams[0], the
// index options, rows 2-23 blanked in role 1; then the main menu from DrawMainScreen. Returns only
// once the menu program was started by a launcher that comes back (tests).
void RunProgram(ProgramState& state);

// The preparation part of RunProgram, without the menu.
void PrepareProgram(ProgramState& state);

}  // namespace torv
