// Any bytes as TORVBOOK.OPT: the file is read, or refused with its name and the line at fault;
// what it sets is a book that can be laid out (one to three columns, a paper the system knows),
// and a refused file changes nothing.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/file_system.h"
#include "settings/book_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  torv::MemoryFileSystem files;
  files.files()[torv::kBookOptionFileName] = std::string(reinterpret_cast<const char*>(data), size);
  torv::BookSettings settings;
  torv::Status read = torv::ReadBookOptionFile(files, &settings);
  if (read.ok()) {
    if (settings.columns < 1 || settings.columns > 3) std::abort();
    if (settings.paper && (settings.paper->width <= 0 || settings.paper->height <= 0)) std::abort();
    if (settings.headnote && settings.headnote->empty()) std::abort();
  } else {
    if (read.message().rfind(std::string(torv::kBookOptionFileName) + ", line ", 0) != 0) {
      std::abort();
    }
    torv::BookSettings defaults;
    if (settings.columns != defaults.columns || settings.title || settings.paper ||
        settings.headnote || !settings.font.empty() || !settings.language.empty()) {
      std::abort();
    }
  }
  return 0;
}
