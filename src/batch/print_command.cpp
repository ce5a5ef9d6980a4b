/*
 * Turns the words after `print` into one batch run and an exit status. Each stage returns early
 * when it fails, so RunBatchPrint gets only parsed arguments and a loaded settings block. Help and
 * version are answered before the state file is read, so a refused one cannot stop them.
 */
#include "batch/print_command.h"

#include <iostream>

#include "batch/batch_print.h"
#include "batch/batch_streams.h"
#include "platform/locale_charset.h"
#include "platform/process.h"
#include "platform/visible_text.h"
#include "session/command_line.h"
#include "session/hand_over.h"

namespace torv {

int RunPrintCommand(const std::vector<std::string>& words) {
  std::string fault;
  std::optional<PrintArguments> arguments = ParsePrintArguments(words, &fault);
  if (!arguments) {
    std::cerr << "torvridx print: " << VisibleText(fault) << "\n" << kPrintTryHelp;
    return kExitBadArguments;
  }
  if (arguments->help) {
    std::cout << PrintUsage();
    return kExitPrinted;
  }
  if (arguments->version) return ShowVersion({.name = "torvridx", .usage = ""});
  IgnoreWriteFailureSignals();
  FileSystem& files = RealFileSystem();
  std::string state_path = ResolveStateFilePath();
  SuiteState suite;
  Status read = ReadStateFile(files, state_path, &suite);
  if (!read.ok()) {
    std::cerr << "torvridx: " << VisibleText(read.message()) << "\n";
    return kExitStateRefused;
  }
  // A state file can be read without error and still hold no settings: a zero here marks that
  // case, which ends with kExitNotPrinted, not kExitStateRefused.
  if (suite.BeepFrequency == 0) {
    std::cerr << "torvridx: no settings block in " << VisibleText(state_path)
              << ": run torvinit first\n";
    return kExitNotPrinted;
  }
  // The terminal's character set is decided here, once, for the screen's lines on standard output.
  auto standard_output = [utf8 = LocaleCharsetIsUtf8()]() -> std::unique_ptr<OutputStream> {
    // Runs only when the stream is asked for; outside UTF-8 the plain stream goes out unwrapped.
    if (!utf8) return StandardOutputStream();
    return std::make_unique<Utf8TextStream>(StandardOutputStream());
  };
  return RunBatchPrint(*arguments, suite,
                       {files, MachinePrinterPorts(), standard_output, std::cerr});
}

}  // namespace torv
