// Starting a sibling program of the suite in place of this one, handing it the state block.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/status.h"

namespace torv {

// The program names of the suite's siblings.
inline constexpr const char* kMenuProgram = "torvmenu";
inline constexpr const char* kInitProgram = "torvinit";
inline constexpr const char* kIndexProgram = "torvridx";

class SiblingLauncher {
 public:
  virtual ~SiblingLauncher() = default;
  // Writes the encoded state block (atomically) to the state file and replaces this process
  // with `program` (looked up beside the running executable, then on PATH). Returns only when
  // the program could not be started, with the reason.
  virtual Status Start(const std::string& program, std::string_view state_bytes) = 0;
};

// Where a sibling is found: `folder`/program when it is an executable file, else the first
// executable file of that name in the folders of `path_variable` (colon separated). Only
// absolute folders of PATH are searched, so a database folder never supplies a program.
Status FindSibling(const std::string& program, const std::string& folder,
                   std::string_view path_variable, std::string* found);

// Around the exec: `before_exec` gives the terminal back, `after_failed_exec` takes it again
// when the exec failed after all.
struct ExecHooks {
  std::function<void()> before_exec;
  std::function<void()> after_failed_exec;
};

// The real launcher: looks the program up beside the running executable, then on PATH, writes the
// state file and execs the program with the environment kept (SIGPIPE back to its default and no
// signal blocked).
std::unique_ptr<SiblingLauncher> MakeExecLauncher(FileSystem& files, std::string state_path,
                                                  ExecHooks hooks = {});

// The headless runner's launcher: writes the state file, writes "started: NAME" to `out` and runs
// `after_start`, which by default ends the process with status 0 (a test's returns, and Start
// then reports success).
std::unique_ptr<SiblingLauncher> MakeHeadlessLauncher(FileSystem& files, std::string state_path,
                                                      std::ostream& out,
                                                      std::function<void()> after_start = {});

}  // namespace torv
