// A session on a scripted console with the test colours, and small readers of the screen grid.
#pragma once

#include <string>

#include "platform/file_system.h"
#include "shell/session.h"
#include "tests/forms/scripted_console.h"
#include "tests/forms/test_suite_state.h"

namespace torv::testing {

struct FormFixture {
  FormFixture() {
    session.PlainAttribute = session.RoleAttribute(role::kPlain);
    console.screen().Clear(session.PlainAttribute);
  }

  Screen& screen() { return console.screen(); }
  // The characters of row `row` from column `first` to `last`.
  std::string Text(int row, int first, int last) {
    std::string text;
    for (int column = first; column <= last; ++column) {
      text.push_back(static_cast<char>(screen().At(row, column).ch));
    }
    return text;
  }
  // Whether every cell of the run carries the attribute.
  bool AllInAttribute(int row, int first, int last, uint8_t attr) {
    for (int column = first; column <= last; ++column) {
      if (screen().At(row, column).attr != attr) return false;
    }
    return true;
  }

  ScriptedConsole console;
  MemoryFileSystem files;
  SuiteState suite = TestSuiteState();
  Session session{console, files, suite};
};

}  // namespace torv::testing
