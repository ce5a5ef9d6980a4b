// torvinit: the suite's initialisation stand-in. Writes the default settings block to the state
// file, the default printer setup table when the folder has none, and starts the menu program.
#include <cstring>
#include <iostream>
#include <string>

#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/sibling_launcher.h"
#include "shell/shared_helpers.h"
#include "shell/suite_state.h"
#include "tools/stand_ins/default_state.h"

namespace {

constexpr const char* kUsage =
    "usage: torvinit\n"
    "Writes the suite's default settings block to the state file (TORVANE_STATE, else\n"
    "TORVANE.STA in the current folder), writes the default printer setup table TORVPRN.TBL\n"
    "into the current folder when there is none, and starts torvmenu.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::cout << kUsage;
    return 0;
  }
  if (argc > 1) {
    std::cerr << kUsage;
    return 2;
  }
  torv::FileSystem& files = torv::RealFileSystem();
  torv::SuiteState suite = torv::DefaultSuiteState();
  std::string table = torv::TrimmedName(suite.FileNames[torv::slot::kPrinterSetupTable]);
  if (!files.Exists(table)) {
    torv::Status written = files.ReplaceFile(table, torv::DefaultPrinterSetupTable());
    if (!written.ok()) {
      std::cerr << "torvinit: cannot write the printer setup table " << written.message() << "\n";
      return 1;
    }
  }
  std::string state_path = torv::ResolveStateFilePath();
  auto launcher = torv::MakeExecLauncher(files, state_path);
  torv::Status started = launcher->Start(torv::kMenuProgram, torv::EncodeSuiteState(suite));
  std::cerr << "torvinit: cannot start " << torv::kMenuProgram << ": " << started.message() << "\n";
  return 1;
}
