// Any bytes as TORVRIDX.OPT: the load either takes record 2 or refuses the file with a message;
// whatever record it takes decodes, and every option page shows it and reads it back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/answering_console.h"
#include "platform/file_system.h"
#include "screens/option_page_tables.h"
#include "screens/option_pages.h"
#include "session/session.h"
#include "session/suite_state.h"
#include "settings/index_options.h"
#include "settings/option_file.h"

namespace {

torv::SuiteState FuzzSuiteState() {
  torv::SuiteState suite;
  suite.BeepFrequency = 800;
  suite.BoxChars = "++++||++";
  suite.ColorFg = {7, 7, 7, 7, 7, 14, 15, 11, 0, 15, 8, 12};
  suite.ColorBg = {0, 0, 0, 0, 0, 0, 0, 1, 7, 4, 0, 0};
  suite.ProgramOptions.assign(5, std::string(torv::kOptionRecordLength, ' '));
  return suite;
}

// Loads bytes as the option file, then shows every page and reads it back.
void LoadAndShow(const std::string& bytes) {
  torv::fuzzing::AnsweringConsole console(torv::keys::Char(torv::keys::kEsc));
  torv::MemoryFileSystem files;
  torv::SuiteState suite = FuzzSuiteState();
  torv::Session session(console, files, suite);
  files.files()[torv::kOptionFileName] = bytes;

  torv::OptionState options;
  options.working = torv::DefaultOptionRecord(80);
  bool loaded_ok = torv::LoadOptionFile(files, options) == torv::OptionFileResult::kDone;
  if (loaded_ok != torv::IsValidOptionFile(bytes)) std::abort();
  torv::ApplyIndexOptions(options);

  const torv::OptionRecord loaded = options.working;
  torv::OptionPageState pages;
  for (int page = 1; page <= torv::kOptionPageCount; ++page) {
    pages.wanted = page;
    torv::ShowOptionPage(session, options, pages);
    if (!torv::StoreOptionValues(session, options, pages) || options.working != loaded) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  LoadAndShow(bytes);
  // The same bytes behind a valid key record, so that every input also reaches the pages.
  LoadAndShow(std::string("TORVRIDX\0", 9) + std::string(12, '\0') + bytes);
  return 0;
}
