// The web index's writers, which live in a module of their own (output/writer_modules.h) with the
// collation and transliteration library the filing and the pages need: a run that makes no web
// index never loads it. The module's one entry point, torv_web_writers, gives the table of its
// writers.
#pragma once

#include <string>
#include <string_view>

#include "filing/filing_choice.h"
#include "html/web_index.h"
#include "output/run_writers.h"
#include "output/writer_modules.h"
#include "platform/file_system.h"
#include "platform/status.h"

namespace torv {

// What the web index is made from: the run's facts, read and decided by the program.
struct WebSetup {
  FileSystem* files = nullptr;  // where the folder of pages is made
  std::string target;           // the folder
  FilingChoice filing;          // with the collation's locale
  WebIndexSettings settings;    // all but the filing notes, which the writer words from `filing`
  bool name_order = false;      // the INDEX file's first sort key is the name
};

using WebWriterRow = WriterRow<WebSetup>;
using WebWriterTable = WriterTable<WebSetup>;

// Changes whenever the setup, PageWriter, EntrySink or the table change.
inline constexpr int kWebWritersVersion = 1;
inline constexpr const char* kWebWritersEntry = "torv_web_writers";

// The kind of document: the index as a folder of web pages (web/web_index_writer.h).
inline constexpr std::string_view kWebIndexFormat = "web";

// A writer of `format` from the module, which the first call loads. Fails as MakePdfWriter does
// (output/pdf_writers.h), with "Web output is not available: ", and as the writer itself fails.
Status MakeWebWriter(std::string_view format, const WebSetup& setup, RunWriters* out);

}  // namespace torv
