// A session on a scripted console with the test colours, and small readers of the screen grid.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file_system.h"
#include "session/session.h"
#include "tests/support/scripted_console.h"
#include "tests/support/test_suite_state.h"

namespace torv::testing {

struct FormFixture {
  FormFixture() {
    session.PlainAttribute = session.RoleAttribute(role::kPlain);
    console.screen().Clear(session.PlainAttribute);
  }

  Screen& screen() { return console.screen(); }
  // The characters of row `row` from column `first` to `last`.
  std::string Text(int row, int first, int last) { return console.Row(row, first, last); }
  bool AllInAttribute(int row, int first, int last, uint8_t attr) {
    return testing::AllInAttribute(screen(), row, first, last, attr);
  }

  ScriptedConsole console;
  MemoryFileSystem files;
  SuiteState suite = TestSuiteState();
  Session session{console, files, suite};
};

}  // namespace torv::testing
