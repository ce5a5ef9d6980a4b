// The `print` command of torvridx on the machine: its arguments, the settings block from the
// state file, and the run on the real files, printer ports and standard output. A blank block
// starts no sibling: a run from a script cannot go through torvinit's screens.
#pragma once

#include <string>
#include <vector>

namespace torv {

// The words after `print`; returns the exit status. Bad arguments: a line naming the fault and
// kPrintTryHelp on standard error, status 2. A refused state file: one line naming it, status 2, as
// at every start. A blank block: one line, status 1.
int RunPrintCommand(const std::vector<std::string>& words);

}  // namespace torv
