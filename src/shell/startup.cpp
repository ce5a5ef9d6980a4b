/*
 * Prepares the session and then hands control to the main menu; the preparation can also be run
 * alone.
 */
#include "shell/startup.h"

#include "screens/main_menu.h"
#include "settings/start_values.h"

namespace torv {

void PrepareProgram(ProgramState& state) {
  Session& session = state.session;
  PrepareStartValues(session, state.options);
  // The blanking below takes its colours from current_attr.
  session.SetRole(role::kPlain);
  for (int row = 2; row <= 23; ++row) {
    session.screen().Fill(row, 2, 78, ' ', session.current_attr);
  }
}

void RunProgram(ProgramState& state) {
  PrepareProgram(state);
  RunMainMenu(state, EntryPoint::kDrawMainScreen);
}

}  // namespace torv
