// Receiving the handed-over state block at the start of a program of the suite: a refused state
// file ends the program, and a blank block goes to torvinit before anything is shown.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/sibling_launcher.h"
#include "session/suite_state.h"

namespace torv {

// Exit statuses of a start that ends at once.
inline constexpr int kExitStateRefused = 2;
inline constexpr int kExitCannotStart = 1;

// Reads the block from the state file. A refused file: one line on `err` naming the file and the
// fault, exit status 2, the file untouched. A blank block (BeepFrequency 0) is handed to torvinit
// whatever the rest holds; when torvinit cannot be started, one line on `err` with the reason and
// exit status 1. Returns the exit status when the program ends here, nullopt to go on with the
// filled block in *suite.
std::optional<int> ReceiveSuiteState(FileSystem& files, const std::string& state_path,
                                     SiblingLauncher& launcher, std::string_view program_name,
                                     std::ostream& err, SuiteState* suite);

}  // namespace torv
