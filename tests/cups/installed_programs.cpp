/*
 * Searches the folders of PATH in order and the system folders after them, so that a program found
 * on PATH wins.
 */
#include "tests/cups/installed_programs.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace torv::testing {

std::string FindInstalledProgram(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(std::string(path != nullptr ? path : "") + ":/usr/sbin:/sbin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    // An empty PATH entry would otherwise make the candidate "/name", in the root folder.
    if (folder.empty()) continue;
    std::string candidate = folder + "/" + std::string(name);
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

}  // namespace torv::testing
