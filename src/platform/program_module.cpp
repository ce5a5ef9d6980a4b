#include "platform/program_module.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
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

// Whether the bytes [offset, offset + length) lie inside a file of `size` bytes.
bool Inside(uint64_t offset, uint64_t length, uint64_t size) {
  return offset <= size && length <= size - offset;
}

// The loader maps a module's segments as its program headers place them; a part of one past the
// end of a truncated file would end the program with SIGBUS when touched. So the header, the
// program headers and every segment's bytes must lie inside the file. Empty when they do, and
// for a file that is no such module at all, which the loader refuses with its own reason.
std::string DamageOf(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st;
  Elf64_Ehdr header;
  if (::fstat(fd, &st) != 0 || ::pread(fd, &header, sizeof header, 0) != sizeof header ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) {
    ::close(fd);
    return {};
  }
  std::string damage;
  if (header.e_phentsize != sizeof(Elf64_Phdr)) damage = "not a whole module: a damaged header";
  uint64_t size = static_cast<uint64_t>(st.st_size);
  if (damage.empty() &&
      !Inside(header.e_phoff, uint64_t{header.e_phnum} * sizeof(Elf64_Phdr), size)) {
    damage = "not a whole module: it ends inside its program headers";
  }
  for (int i = 0; damage.empty() && i < header.e_phnum; ++i) {
    Elf64_Phdr segment;
    off_t at = static_cast<off_t>(header.e_phoff + static_cast<uint64_t>(i) * sizeof segment);
    if (::pread(fd, &segment, sizeof segment, at) != sizeof segment ||
        (segment.p_type == PT_LOAD && !Inside(segment.p_offset, segment.p_filesz, size))) {
      damage = "not a whole module: it is cut short at " + std::to_string(size) + " bytes";
    }
  }
  ::close(fd);
  return damage;
}

}  // namespace

std::string ProgramModulePath(std::string_view relative_path) {
  std::string folder = ExecutableFolder();
  return (std::filesystem::path(folder) / relative_path).lexically_normal().string();
}

Status LoadProgramModule(std::string_view relative_path, const char* entry_point, void** address) {
  std::string folder = ExecutableFolder();
  std::string path = ProgramModulePath(relative_path);
  if (folder.empty()) return NotLoaded(path, "the program's own folder cannot be told");
  if (std::string damage = DamageOf(path); !damage.empty()) return NotLoaded(path, damage);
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
