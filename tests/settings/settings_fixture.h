// A session on a scripted console and an in-memory file system, with the filled test settings
// block, whose colour roles are all told apart (the field editor finds fields by their colours).
#pragma once

#include <string>

#include "platform/file_system.h"
#include "settings/index_options.h"
#include "session/session.h"
#include "session/suite_state.h"
#include "tests/support/scripted_console.h"
#include "tests/support/test_suite_state.h"

namespace torv::testing {

struct SettingsFixture {
  // The screen starts in the plain colours, as the main screen leaves it.
  SettingsFixture() {
    session.fwidth = 80;
    session.PlainAttribute = session.RoleAttribute(role::kPlain);
    console.screen().Clear(session.PlainAttribute);
  }

  // A wait after the last key throws ScriptUsedUp: a test sees where the program stopped to ask.
  ScriptedConsole console{WhenUsedUp::kThrow};
  MemoryFileSystem files;
  SuiteState suite = TestSuiteState();
  Session session{console, files, suite};
  OptionState options;

  std::string SharedCopy() const { return suite.ProgramOptions[kIndexOptionsSlot]; }
  std::string MessageLine() const { return console.Row(25); }
};

inline std::string RecordText(const OptionRecord& record) {
  return std::string(record.begin(), record.end());
}

}  // namespace torv::testing
