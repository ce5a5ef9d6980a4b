// The state of one run of the program above the Session: the index options and the option page
// shown, what the last REFERENCE check found, and the way out to the sibling programs. One
// instance lives in main.
#pragma once

#include "datafiles/database_files.h"
#include "platform/sibling_launcher.h"
#include "screens/option_pages.h"
#include "session/session.h"
#include "settings/index_options.h"

namespace torv {

struct ProgramState {
  ProgramState(Session& session_in, SiblingLauncher& launcher_in)
      : session(session_in), launcher(launcher_in) {}

  Session& session;
  SiblingLauncher& launcher;
  OptionState options;
  OptionPageState option_pages;
  ReportInfo report;  // report type 0 until a REFERENCE file passed its check
};

}  // namespace torv
