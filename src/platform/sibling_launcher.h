// Starting a sibling program of the suite in place of this one, handing it the state block.
#pragma once

#include <string>
#include <string_view>

#include "platform/status.h"

namespace torv {

class SiblingLauncher {
 public:
  virtual ~SiblingLauncher() = default;
  // Writes the encoded state block (atomically) to the state file and replaces this process
  // with `program` (looked up beside the running executable, then on PATH). Returns only when
  // the program could not be started, with the reason.
  virtual Status Start(const std::string& program, std::string_view state_bytes) = 0;
};

}  // namespace torv
