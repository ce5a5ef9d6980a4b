// `torvridx print`: the F5 task run from a script. The filled settings block and the index
// options are taken as the program takes them at its start, the first page number follows the
// report as the main screen makes it, and the task then runs with the arguments' answers
// (BatchPrintDialog). "SCRN:" goes to standard output as the screen's lines.
#pragma once

#include <functional>
#include <memory>
#include <ostream>

#include "batch/print_arguments.h"
#include "platform/file_system.h"
#include "platform/printer_ports.h"
#include "session/suite_state.h"

namespace torv {

// The services a run from a script goes through.
struct BatchMachine {
  FileSystem& files;
  PrinterPorts& ports;
  std::function<std::unique_ptr<OutputStream>()> standard_output;
  std::ostream& err;
};

inline constexpr int kExitPrinted = 0;
inline constexpr int kExitNotPrinted = 1;
inline constexpr int kExitBadArguments = 2;

// Prints the index with a filled block (the block changes for the run only). Returns
// kExitPrinted after the summary line on machine.err ("torvridx: N persons, N references,
// N pages written to DEST"), kExitNotPrinted after the failure's message, and kExitBadArguments
// after a line and kPrintTryHelp when the report needs --labels and none was given. A standard
// output that lost its reader ends the run without a word, with BrokenPipeExitStatus().
int RunBatchPrint(const PrintArguments& arguments, SuiteState& suite, const BatchMachine& machine);

}  // namespace torv
