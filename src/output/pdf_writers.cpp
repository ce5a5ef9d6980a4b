#include "output/pdf_writers.h"

#include "platform/program_module.h"
#include "program_modules.h"

namespace torv {
namespace {

Status Unavailable(const std::string& why) {
  return Status::NotFound("PDF output is not available: " + why);
}

}  // namespace

Status MakePdfWriter(std::string_view format, const PdfDocumentSetup& setup, RunWriters* out) {
  void* entry = nullptr;
  Status loaded = LoadProgramModule(kPdfWritersModule, kPdfWritersEntry, &entry);
  if (!loaded.ok()) return Unavailable(loaded.message());
  const PdfWriterTable* table = reinterpret_cast<PdfWritersEntry>(entry)();
  if (table == nullptr || table->version != kPdfWritersVersion) {
    return Unavailable(ProgramModulePath(kPdfWritersModule) + " (it belongs to another build)");
  }
  for (int i = 0; i < table->count; ++i) {
    if (table->rows[i].format == format) return table->rows[i].make(setup, out);
  }
  return Unavailable(ProgramModulePath(kPdfWritersModule) + " (it has no " +
                     std::string(format) + " writer)");
}

}  // namespace torv
