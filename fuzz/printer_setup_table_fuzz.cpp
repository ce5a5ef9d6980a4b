// Any bytes as the printer setup table and any setup number: LoadPrinterSetup either takes the
// setup whole or leaves PrinterParams as they were, and never reads past the table.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/answering_console.h"
#include "platform/file_system.h"
#include "screens/settings_screens.h"
#include "session/session.h"
#include "session/suite_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  int n = data[0] % 12;  // 0 to 11: past the nine setups too
  // Every question is answered with Esc, so a table that cannot be read is given up at once.
  torv::fuzzing::AnsweringConsole console(torv::keys::Char(torv::keys::kEsc));
  torv::MemoryFileSystem files;
  torv::SuiteState suite;
  suite.ColorFg.assign(12, 7);
  suite.ColorBg.assign(12, 0);
  suite.PrinterParams = {std::string("\x01\x00\x50\x42", 4), "a", "b", "c", "d", "e"};
  suite.FileNames.assign(15, std::string(14, ' '));
  suite.FileNames[torv::slot::kPrinterSetupTable] = "TORVPRN.TBL   ";
  files.files()["TORVPRN.TBL"] = std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
  torv::Session session(console, files, suite);

  const std::vector<std::string> before = suite.PrinterParams;
  torv::LoadPrinterSetup(session, n);
  if (suite.PrinterParams == before) return 0;
  if (suite.PrinterParams.size() != 6 || suite.PrinterParams[0].size() != 4) std::abort();
  if (static_cast<uint8_t>(suite.PrinterParams[0][0]) != n) std::abort();
  if (suite.PrinterParams[1].size() > 10 || suite.PrinterParams[5].size() != 6) std::abort();
  for (int i = 2; i <= 4; ++i) {
    if (suite.PrinterParams[i].size() > 6) std::abort();
  }
  return 0;
}
