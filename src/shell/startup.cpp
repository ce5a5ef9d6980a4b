#include "shell/startup.h"

#include "shell/main_menu.h"

namespace torv {
namespace {

// Characters 1, 3 and 4 of PrinterParams[0]: setup number, forms width, forms length.
int16_t PrinterByte(const SuiteState& suite, size_t index) {
  if (suite.PrinterParams.empty() || suite.PrinterParams[0].size() <= index) return 0;
  return static_cast<uint8_t>(suite.PrinterParams[0][index]);
}

}  // namespace

void PrepareProgram(ProgramState& state) {
  Session& session = state.session;
  session.PlainAttribute = session.RoleAttribute(role::kPlain);
  session.psetup = PrinterByte(session.suite, 0);
  session.fwidth = PrinterByte(session.suite, 2);
  session.flength = PrinterByte(session.suite, 3);
  InitIndexOptions(session, state.options);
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
