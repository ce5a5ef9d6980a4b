// torvinit: the suite's initialisation stand-in. Writes the default settings block to the state
// file, with setup 1 of the folder's printer setup table (the default table when the folder has
// none, which it writes), and starts the menu program.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/sibling_launcher.h"
#include "platform/visible_text.h"
#include "session/command_line.h"
#include "session/suite_state.h"
#include "session/text_fields.h"
#include "settings/printer_params.h"
#include "settings/printer_setup_table.h"
#include "tools/stand_ins/default_state.h"

namespace {

constexpr torv::ProgramUsage kUsage = {
    "torvinit",
    "usage: torvinit [--no-menu]\n"
    "       torvinit --help | --version\n"
    "Writes the suite's default settings block to the state file (TORVANE_STATE, else\n"
    "TORVANE.STA in the current folder), writes the default printer setup table TORVPRN.TBL\n"
    "into the current folder when there is none, and starts torvmenu. The block holds setup 1\n"
    "of the table, its control texts among it, so that the first print sends them. With\n"
    "--no-menu it ends after writing them (to prepare a folder for torvridx-headless).\n"};

}  // namespace

int main(int argc, char** argv) {
  // Cleared by --no-menu, this decides at the end whether the block is written here or handed to
  // the launcher.
  bool start_menu = true;
  const torv::CommandOption options[] = {{"--no-menu",
                                          [&](const char*) -> std::optional<std::string> {
                                            start_menu = false;
                                            return std::nullopt;
                                          },
                                          false}};
  std::vector<std::string> words;
  if (auto status = torv::ReadCommandLine({argv + 1, argv + argc}, kUsage, options, 0, &words)) {
    return *status;
  }
  torv::FileSystem& files = torv::RealFileSystem();
  // The defaults come first because they serve twice: they name the table file, and they hold the
  // setup 1 that stays when the table offers none.
  torv::SuiteState suite = torv::DefaultSuiteState();
  // File names in the block are padded with blanks to 14 characters; untrimmed, the blanks would
  // become part of the path.
  std::string table = torv::TrimmedName(suite.FileNames[torv::slot::kPrinterSetupTable]);
  // A table that is already there is kept, so running the tool again does not undo setups changed
  // since. A failed write ends the tool before the state file is touched.
  if (!files.Exists(table)) {
    torv::Status written = files.ReplaceFile(table, torv::DefaultPrinterSetupTable());
    if (!written.ok()) {
      std::cerr << "torvinit: cannot write the printer setup table "
                << torv::VisibleText(written.message()) << "\n";
      return 1;
    }
  }
  // A table without a setup 1 leaves the default's.
  std::string record;
  // Read back from the file even when it was just written, so both cases take one path. A record
  // that cannot be read or decoded is no error here.
  if (torv::ReadPrinterSetupRecord(files, table, 1, &record).ok()) {
    if (std::optional<torv::PrinterSetup> setup = torv::DecodePrinterSetup(record)) {
      torv::ApplyPrinterSetup(suite, 1, *setup);
    }
  }
  std::string state_path = torv::ResolveStateFilePath();
  // Encoded only after setup 1 is applied, since the block is a copy: a later change to suite
  // would reach neither the state file nor the menu program.
  std::string block = torv::EncodeSuiteState(suite);
  if (!start_menu) {
    torv::Status written = files.ReplaceFile(state_path, block);
    if (written.ok()) return 0;
    std::cerr << "torvinit: cannot write the state file " << torv::VisibleText(written.message())
              << "\n";
    return 1;
  }
  auto launcher = torv::MakeExecLauncher(files, state_path);
  // Start comes back only when the menu program could not be started, so the lines below report a
  // failure without testing the status, and the exit status is 1.
  torv::Status started = launcher->Start(torv::kMenuProgram, block);
  std::cerr << "torvinit: cannot start " << torv::kMenuProgram << ": "
            << torv::VisibleText(started.message()) << "\n";
  return 1;
}
