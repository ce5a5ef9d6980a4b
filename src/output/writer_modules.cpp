/*
 * Loads a writer module and words the failures for the MakeModuleWriter template, which casts the
 * untyped entry to the function that gives the table.
 */
#include "output/writer_modules.h"

#include "platform/program_module.h"

namespace torv {

Status WriterModuleUnavailable(const WriterModule& module, const std::string& why) {
  return Status::NotFound(std::string(module.output) +
                          " is not available: " + ProgramModulePath(module.file) + " " + why);
}

Status LoadWriterModule(const WriterModule& module, void** entry) {
  Status loaded = LoadProgramModule(module.file, module.entry_point, entry);
  if (!loaded.ok()) {
    // The loader's message follows as it stands; no module path is added here.
    return Status::NotFound(std::string(module.output) + " is not available: " + loaded.message());
  }
  return Status::Ok();
}

}  // namespace torv
