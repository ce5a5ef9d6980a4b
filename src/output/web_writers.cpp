/*
 * Names the web module's file, entry point and expected table version; MakeModuleWriter does the
 * loading and the search by format.
 */
#include "output/web_writers.h"

#include "program_modules.h"

namespace torv {

Status MakeWebWriter(std::string_view format, const WebSetup& setup, RunWriters* out) {
  static constexpr WriterModule kModule{kWebWritersModule, kWebWritersEntry, kWebWritersVersion,
                                        "Web output"};
  return MakeModuleWriter(kModule, format, setup, out);
}

}  // namespace torv
