// A whole print from any bytes (fuzz/print_run_input.h): `torvridx print` on a damaged database
// of the five files, with the input's options, printer settings and answers, printed to memory as
// text or as PDF pages. The run prints or fails with a message, and never calls a failure a
// success: a write or a close that failed, a port that would not open, or a PDF document left
// half written is a fault.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "batch/batch_print.h"
#include "fuzz/print_run_input.h"
#include "tools/stand_ins/default_state.h"

namespace {

using namespace torv;
using fuzzing::PrintTo;

constexpr const char* kStandardOutput = "standard output";

PrintArguments ArgumentsOf(const fuzzing::PrintRunInput& in) {
  PrintArguments arguments;
  if ((in.run & 3) != 0) {
    arguments.labels = (in.run & 3) == 1 ? LabelSource::kRelativeFile : LabelSource::kReferenceFile;
  }
  const PageChoice pages[] = {PageChoice::kAll, PageChoice::kOddOnly, PageChoice::kEvenOnly,
                              PageChoice::kAll};
  arguments.pages = pages[(in.run >> 2) & 3];
  arguments.fit = (in.run & 0x10) != 0;
  if (in.run & 0x20) arguments.from = static_cast<int16_t>(in.from);
  const char* destinations[] = {"INDEX.TXT", "SCRN:", "LPT1:", "INDEX.PDF", "LPT1:", "LPT1:"};
  arguments.to = destinations[static_cast<int>(in.to())];
  return arguments;
}

SuiteState BlockOf(const fuzzing::PrintRunInput& in) {
  SuiteState suite = DefaultSuiteState();
  dbwriter::SetFileNames(suite);
  suite.PrinterParams[0].assign(in.printer.begin(), in.printer.end());
  for (int i = 0; i < fuzzing::PrintRunInput::kControlTexts; ++i) {
    suite.PrinterParams[i + 1] = in.control_texts[i];
  }
  suite.ProgramOptions[kIndexOptionsSlot].assign(in.options.begin(), in.options.end());
  return suite;
}

bool IsPdfDocument(const std::string& bytes) {
  return bytes.starts_with("%PDF-") && bytes.find("%%EOF", bytes.size() - 8) != std::string::npos;
}

// A fault: says which and stops the run.
void Require(bool holds, const char* fault) {
  if (holds) return;
  std::fprintf(stderr, "print_run_fuzz: %s\n", fault);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::Input input(data, size);
  fuzzing::PrintRunInput in = fuzzing::PrintRunInput::Take(input);

  MemoryFileSystem files;
  dbwriter::AddToMemory(files, {in.name, in.misc, in.index, in.reference, in.relative});
  MemoryPrinterPorts ports;
  MemoryPrinterPorts::Port& port = ports.port("LPT1:");
  const char* text_targets[] = {"", "|cat", "LPT1.TXT", "|lp -s -o raw"};
  port.target = in.to() == PrintTo::kPdfPrinter    ? "LPT1.PDF"
                : in.to() == PrintTo::kPrintServer ? "|lp -s"
                                                   : text_targets[in.port_target()];
  if (in.failing_write() != 0) port.failing_writes = {in.failing_write()};
  if (in.close_fails()) port.close_status = Status::IoError("out of paper");
  port.refuses_open = in.port_refuses_open();

  PrintArguments arguments = ArgumentsOf(in);
  SuiteState suite = BlockOf(in);
  std::ostringstream err;
  auto standard_output = [&files] {
    std::unique_ptr<OutputStream> stream;
    files.CreateOutput(kStandardOutput, &stream);
    return stream;
  };
  int exit = RunBatchPrint(arguments, suite, {files, ports, standard_output, err});
  // What cairo and fontconfig keep for later documents goes, so that whatever a run leaves
  // allocated is its own leak, and the leak check does not search the heap after every PDF.
  cairo_debug_reset_static_data();
  FcFini();

  const std::string told = err.str();
  Require(!told.empty() && told.back() == '\n', "the run ended without a line on standard error");
  if (exit == kExitBadArguments) {
    Require(!arguments.labels, "the run asked for --labels that were given");
    return 0;
  }
  Require(exit == kExitPrinted || exit == kExitNotPrinted, "an exit status of no meaning");
  bool printed = exit == kExitPrinted;
  // A run that skipped every page sends nothing at all.
  bool no_pages = told.find(" 0 pages ") != std::string::npos;
  if (printed) {
    // The summary is the last line said.
    std::string_view last(told);
    last.remove_suffix(1);
    last.remove_prefix(last.rfind('\n') + 1);
    Require(last.starts_with("torvridx: ") && last.find(" written to ") != std::string::npos,
            "a printed run ended without its summary");
  }
  bool pdf_pages = in.to() == PrintTo::kPdfPrinter || in.to() == PrintTo::kPrintServer;
  bool to_printer = in.to() == PrintTo::kPrinter || pdf_pages;
  if (to_printer && port.opens > 0) {
    bool failed_write = in.failing_write() != 0 && port.writes >= in.failing_write();
    bool failed_close = in.close_fails() && port.end == MemoryPrinterPorts::End::kClosed;
    if (in.port_refuses_open() || failed_write || failed_close) {
      Require(!printed, "a printer that failed counted as printed");
    }
    if (printed && !no_pages && pdf_pages) {
      Require(IsPdfDocument(port.bytes), "the printer's document is no whole PDF");
    }
  }
  if (in.to() == PrintTo::kPdfFile) {
    // A document is whole or not there at all.
    const std::string& document = files.files()["INDEX.PDF"];
    if (printed && !no_pages) Require(IsPdfDocument(document), "the document is no whole PDF");
    if (!printed || no_pages)
      Require(document.empty(), "a run that failed or printed no page left a document");
  }
  return 0;
}
