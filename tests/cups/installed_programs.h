// Finds the machine's own programs that the print-server tests run (the print server, its
// clients and the PDF tools), which come from Debian's packages rather than from the build.
#pragma once

#include <string>
#include <string_view>

namespace torv::testing {

// The path of the executable `name` on PATH or in /usr/sbin and /sbin (where the print server
// and its administration client live, and which a user's PATH may leave out); empty when none.
std::string FindInstalledProgram(std::string_view name);

}  // namespace torv::testing
