#include "platform/program_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "platform/process.h"

namespace torv {
namespace {

// dlerror's text without the file name it starts with, which the message gives once.
std::string LoaderReason(const std::string& path) {
  const char* error = ::dlerror();
  std::string reason = error != nullptr ? error : "unknown failure";
  std::string prefix = path + ": ";
  if (reason.compare(0, prefix.size(), prefix) == 0) reason.erase(0, prefix.size());
  return reason;
}

Status NotLoaded(const std::string& path, const std::string& reason) {
  return Status::NotFound(path + " (" + reason + ")");
}

}  // namespace

Status LoadProgramModule(std::string_view relative_path, const char* entry_point, void** address) {
  std::string folder = ExecutableFolder();
  std::string path = (std::filesystem::path(folder) / relative_path).lexically_normal().string();
  if (folder.empty()) return NotLoaded(path, "the program's own folder cannot be told");
  // Bound at once, so that a module with a missing symbol fails here and not in the middle of a
  // page; kept to itself, so that its libraries' names never meet the program's.
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return NotLoaded(path, LoaderReason(path));
  ::dlerror();
  void* entry = ::dlsym(module, entry_point);
  if (entry == nullptr) {
    return NotLoaded(path, std::string("it has no entry point ") + entry_point);
  }
  *address = entry;
  return Status::Ok();
}

}  // namespace torv
