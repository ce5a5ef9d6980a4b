// The program's own shared modules, which hold what only some runs need (the PDF writers and the
// libraries they bring), so that a run without them never loads those libraries. A module is
// found relative to the folder of the running executable, where cmake --install puts it and the
// build tree keeps it too.
#pragma once

#include <string>
#include <string_view>

#include "platform/status.h"

namespace torv {

// Loads the module at `relative_path` from the executable's folder (a module loaded before is
// found again, not loaded twice) and gives the address of its function `entry_point`. The module
// stays loaded until the process ends. Fails (NotFound) with a message that names the module
// file and says why in brackets: it is missing, cannot be loaded, or lacks the entry point.
// A module that is cut short (a failed install or copy) is refused before it is mapped.
Status LoadProgramModule(std::string_view relative_path, const char* entry_point, void** address);

// The full path of the module at `relative_path` from the executable's folder, for messages.
std::string ProgramModulePath(std::string_view relative_path);

}  // namespace torv
