// The door to a module of the program's writers (platform/program_module.h): each module has one
// entry point that gives a table of its writers, one row per kind of document, and the program
// asks for a kind by its name. The PDF writers and the web index's writers are such modules, so
// that a run that makes neither never loads the libraries they bring.
#pragma once

#include <string>
#include <string_view>

#include "output/run_writers.h"
#include "platform/status.h"

namespace torv {

// Makes the writers for one print run from the run's setup, or fails with a message that says
// why it cannot.
template <typename Setup>
struct WriterRow {
  const char* format;  // the kind of document, as the program asks for it
  Status (*make)(const Setup& setup, RunWriters* out);
};

// A module's table. `version` is the module's version of the build that made it: the rows and
// the writers are only used by a program of that same build.
template <typename Setup>
struct WriterTable {
  int version;
  const WriterRow<Setup>* rows;
  int count;
};

// What the program knows of one module.
struct WriterModule {
  const char* file;         // relative to the programs' folder (program_modules.h)
  const char* entry_point;  // the one function it exports, which gives its table
  int version;              // the table's version this build expects
  const char* output;       // what the module makes, for messages: "PDF output"
};

// "PDF output is not available: " and why.
Status WriterModuleUnavailable(const WriterModule& module, const std::string& why);
// The module's entry point, which the first call loads.
Status LoadWriterModule(const WriterModule& module, void** entry);

// A writer of `format` from the module. Fails when the module is missing or cannot be loaded,
// belongs to another build or has no writer of that format, with "OUTPUT is not available: " and
// the module file with the reason in brackets; and as the writer itself fails.
template <typename Setup>
Status MakeModuleWriter(const WriterModule& module, std::string_view format, const Setup& setup,
                        RunWriters* out) {
  void* entry = nullptr;
  if (Status loaded = LoadWriterModule(module, &entry); !loaded.ok()) return loaded;
  const WriterTable<Setup>* table = reinterpret_cast<const WriterTable<Setup>* (*)()>(entry)();
  if (table == nullptr || table->version != module.version) {
    return WriterModuleUnavailable(module, "(it belongs to another build)");
  }
  for (int i = 0; i < table->count; ++i) {
    if (table->rows[i].format == format) return table->rows[i].make(setup, out);
  }
  return WriterModuleUnavailable(module, "(it has no " + std::string(format) + " writer)");
}

}  // namespace torv
