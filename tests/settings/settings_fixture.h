// A session on a scripted console and an in-memory file system, with a filled settings block
// whose colour roles are all told apart (the field editor finds fields by their colours).
#pragma once

#include <string>

#include "platform/file_system.h"
#include "settings/index_options.h"
#include "shell/session.h"
#include "shell/suite_state.h"
#include "tests/settings/scripted_console.h"

namespace torv::testing {

inline SuiteState FilledSuiteState() {
  SuiteState suite;
  suite.BeepFrequency = 800;
  suite.BeepDuration = 2;
  suite.BoxChars = "\xC9\xCD\xBB\xBA\xBA\xC8\xCD\xBC";
  //                 0  1  2  3  4  5   6   7  8  9  10  11
  suite.ColorFg = {7, 7, 7, 7, 7, 14, 15, 11, 0, 15, 8, 12};
  suite.ColorBg = {0, 0, 0, 0, 0, 0, 0, 1, 7, 4, 0, 0};
  suite.PrinterParams = {std::string("\x01\x00\x50\x42", 4), "", "", "", "", ""};
  suite.FileNames.assign(15, std::string(14, ' '));
  suite.FileNames[0] = "LPT1:";
  suite.ProgramOptions.assign(5, "");
  return suite;
}

struct SettingsFixture {
  SettingsFixture() { session.fwidth = 80; }

  ScriptedConsole console;
  MemoryFileSystem files;
  SuiteState suite = FilledSuiteState();
  Session session{console, files, suite};
  OptionState options;

  std::string SharedCopy() const { return suite.ProgramOptions[kIndexOptionsSlot]; }
  std::string MessageLine() const { return console.Text(25, 1, 80); }
};

inline std::string RecordText(const OptionRecord& record) {
  return std::string(record.begin(), record.end());
}

}  // namespace torv::testing
