// torvinit: the suite's initialisation stand-in. Writes the default settings block to the state
// file, the default printer setup table when the folder has none, and starts the menu program.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/sibling_launcher.h"
#include "platform/visible_text.h"
#include "session/suite_state.h"
#include "session/text_fields.h"
#include "tools/stand_ins/default_state.h"
#include "tools/tool_arguments/tool_arguments.h"

namespace {

// Prepares a folder for the suite: it builds the default settings in memory, makes sure a printer
// setup table exists, then either saves the settings itself or hands them to the launcher for the
// menu program. The table comes first, so a failure there ends the run with status 1 before the
// state file or the menu is touched. On the menu path a return from Start is itself the failure,
// so once the arguments are read only --no-menu leads to status 0 here.
constexpr torv::tools::Tool kTool = {
    "torvinit",
    "usage: torvinit [--no-menu]\n"
    "Writes the suite's default settings block to the state file (TORVANE_STATE, else\n"
    "TORVANE.STA in the current folder), writes the default printer setup table TORVPRN.TBL\n"
    "into the current folder when there is none, and starts torvmenu. With --no-menu it ends\n"
    "after writing them (to prepare a folder for torvridx-headless).\n"};

}  // namespace

int main(int argc, char** argv) {
  bool start_menu = true;
  const torv::tools::ToolOption options[] = {{"--no-menu",
                                              [&](const char*) -> std::optional<int> {
                                                start_menu = false;
                                                return std::nullopt;
                                              },
                                              false}};
  std::vector<std::string> words;
  if (auto status = torv::tools::ReadArguments(argc, argv, kTool, options, 0, &words)) {
    return *status;
  }
  torv::FileSystem& files = torv::RealFileSystem();
  torv::SuiteState suite = torv::DefaultSuiteState();
  // The slot holds the name blank padded to 14 characters, so the blanks come off before it serves
  // as a path.
  std::string table = torv::TrimmedName(suite.FileNames[torv::slot::kPrinterSetupTable]);
  // An existing table is kept, so running the tool again does not undo changes made to it; the
  // settings block has no such check.
  if (!files.Exists(table)) {
    torv::Status written = files.ReplaceFile(table, torv::DefaultPrinterSetupTable());
    if (!written.ok()) {
      std::cerr << "torvinit: cannot write the printer setup table "
                << torv::VisibleText(written.message()) << "\n";
      return 1;
    }
  }
  std::string state_path = torv::ResolveStateFilePath();
  std::string block = torv::EncodeSuiteState(suite);
  if (!start_menu) {
    torv::Status written = files.ReplaceFile(state_path, block);
    if (written.ok()) return 0;
    std::cerr << "torvinit: cannot write the state file " << torv::VisibleText(written.message())
              << "\n";
    return 1;
  }
  // The path goes to the launcher and the block to Start; main does not write the state file
  // itself here.
  auto launcher = torv::MakeExecLauncher(files, state_path);
  torv::Status started = launcher->Start(torv::kMenuProgram, block);
  std::cerr << "torvinit: cannot start " << torv::kMenuProgram << ": "
            << torv::VisibleText(started.message()) << "\n";
  return 1;
}
