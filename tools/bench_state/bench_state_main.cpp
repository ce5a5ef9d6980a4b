// torvbenchstate FILE: writes the settings block that the print benchmark runs with: the
// default block with the printer destination LPT1: (so that the destination question is asked)
// and an option record showing every column (RID, sex, birth and death dates, relationship).
#include <iostream>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/visible_text.h"
#include "session/command_line.h"
#include "session/suite_state.h"
#include "settings/index_options.h"
#include "tools/stand_ins/default_state.h"

namespace {

constexpr torv::ProgramUsage kUsage = {
    "torvbenchstate",
    "usage: torvbenchstate FILE\n"
    "       torvbenchstate --help | --version\n"
    "Writes the default settings block with the printer destination LPT1: and every index\n"
    "column shown (ID, SX, BD, DD and RL \"Y\") into FILE.\n"};

constexpr int kShownColumns[] = {torv::option_position::kID, torv::option_position::kSX,
                                 torv::option_position::kBD, torv::option_position::kDD,
                                 torv::option_position::kRL};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words;  // FILE
  if (auto status = torv::ReadCommandLine({argv + 1, argv + argc}, kUsage, {}, 1, &words)) {
    return *status;
  }
  if (words.empty()) return torv::CommandLineFault(kUsage, "FILE is missing");
  torv::SuiteState suite = torv::DefaultSuiteState();
  std::string& destination = suite.FileNames[torv::slot::kPrinterDestination];
  destination.assign(destination.size(), ' ');
  destination.replace(0, 5, "LPT1:");

  torv::OptionRecord record = torv::DefaultOptionRecord(80);
  for (int position : kShownColumns) record[position - 1] = 'Y';
  suite.ProgramOptions[torv::kIndexOptionsSlot].assign(record.begin(), record.end());

  torv::Status written = torv::RealFileSystem().ReplaceFile(words[0], EncodeSuiteState(suite));
  if (!written.ok()) {
    std::cerr << "torvbenchstate: " << torv::VisibleText(written.message()) << "\n";
    return 1;
  }
  return 0;
}
