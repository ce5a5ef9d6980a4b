#include "batch/batch_print.h"

#include <string>

#include "batch/batch_destination.h"
#include "batch/batch_print_dialog.h"
#include "batch/batch_streams.h"
#include "index/label_source.h"
#include "index/print_index.h"
#include "index/report_checks.h"
#include "platform/process.h"
#include "platform/visible_text.h"
#include "session/report_types.h"
#include "session/text_fields.h"
#include "settings/book_options.h"
#include "settings/start_values.h"

namespace torv {
namespace {

// The relationship question is asked when the options show labels, unless the report is a
// family group report, whose labels always come from the RELATIVE file.
bool AsksForLabels(const OptionState& options, const ReportInfo& report) {
  OptionState decoded = options;
  ApplyIndexOptions(decoded);
  const ReportType* type = FindReportType(report.ReportType);
  return type != nullptr && AsksForLabelSource(decoded.decoded, *type);
}

// The program's own channels, with "SCRN:" on standard output; no console.
PrintContext BatchContext(SuiteState& suite, const PrinterWorkingValues& printer,
                          const BatchMachine& machine) {
  PrintContext context{machine.files, machine.ports, suite};
  context.forms_width = printer.fwidth;
  context.forms_length = printer.flength;
  context.open_screen = [&machine](std::unique_ptr<OutputStream>* out) {
    *out = std::make_unique<ScreenLinesStream>(machine.standard_output());
    return Status::Ok();
  };
  return context;
}

std::string Counted(int count, std::string_view thing) {
  return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

// "page 37" or "pages 37-38"; "no pages" when the run laid out none.
std::string PagesText(const PrintSummary& printed) {
  if (printed.last_page < printed.first_page) return "no pages";
  if (printed.last_page == printed.first_page) return "page " + std::to_string(printed.first_page);
  return "pages " + std::to_string(printed.first_page) + "-" + std::to_string(printed.last_page);
}

// TORVBOOK.OPT's settings with the command's over them; nullopt when the file is refused (told).
std::optional<BookSettings> BookSettingsOf(const PrintArguments& arguments,
                                           const BatchMachine& machine) {
  BookSettings settings;
  Status read = ReadBookOptionFile(machine.files, &settings);
  for (const BookOption& option : arguments.book) {
    if (read.ok()) read = SetBookOption(option, &settings);
  }
  if (read.ok()) return settings;
  machine.err << "torvridx: " << VisibleText(read.message()) << "\n";
  return std::nullopt;
}

}  // namespace

int RunBatchPrint(const PrintArguments& arguments, SuiteState& suite, const BatchMachine& machine) {
  OptionState options;
  PrinterWorkingValues printer = PrepareStartValues(machine.files, suite, options);
  ReportInfo report;
  // The print task runs the checks again and tells their failures.
  if (CheckReportFiles(machine.files, suite, &report).ok()) {
    FollowReportLastPage(options, report.last_page);
    if (!arguments.labels && AsksForLabels(options, report)) {
      machine.err << "torvridx: the index shows relationship labels: give --labels relative "
                     "or --labels reference\n"
                  << kPrintTryHelp;
      return kExitBadArguments;
    }
  }
  PrintContext context = BatchContext(suite, printer, machine);
  // The destination's format follows whether a book is asked for, not what it holds.
  if (arguments.style == PrintStyle::kBook || arguments.style == PrintStyle::kWeb) {
    std::optional<BookSettings> settings = BookSettingsOf(arguments, machine);
    if (!settings) return kExitNotPrinted;
    if (arguments.style == PrintStyle::kBook) {
      context.book = std::move(settings);
    } else {
      context.web = WebChoice{.settings = std::move(*settings),
                              .living = arguments.living.value_or(LivingChoice::kHide)};
    }
  }
  Destination destination = DestinationNamed(
      context,
      arguments.to ? *arguments.to : TrimmedName(context.suite.FileName(slot::kPrinterDestination)));
  if (context.book && destination.format != PageFormat::kBook) {
    machine.err << "torvridx: --style book writes a PDF file: give --to NAME.pdf\n"
                << kPrintTryHelp;
    return kExitBadArguments;
  }
  if (context.web && destination.format != PageFormat::kWeb) {
    machine.err << "torvridx: --style html writes a folder of web pages: give --to FOLDER\n"
                << kPrintTryHelp;
    return kExitBadArguments;
  }
  if (context.book && arguments.fit) {
    machine.err << "torvridx: --fit is left aside: the book lays out its own columns\n";
  }
  if (context.web && arguments.fit) {
    machine.err << "torvridx: --fit is left aside: web pages have no page width\n";
  }

  BatchPrintDialog dialog(arguments, destination, machine.err);
  PrintTaskEnd end = PrintIndex(context, dialog, options, report, destination);
  if (end.outcome != Outcome::kDone) {
    // Standard output closed by its reader (| head): the reader had what it wanted.
    if (end.outcome == Outcome::kAbandoned && end.failure.code() == Status::Code::kCancelled) {
      return BrokenPipeExitStatus();
    }
    return kExitNotPrinted;  // every other end the dialog told, a "no" (--fit) included
  }
  const PrintSummary& printed = end.summary;
  if (arguments.from && *arguments.from > printed.last_page) {
    machine.err << "torvridx: no page of the index is at or after page " << *arguments.from
                << " (it has " << PagesText(printed) << ")\n";
    return kExitNotPrinted;
  }
  machine.err << "torvridx: " << Counted(printed.persons, "person") << ", "
              << Counted(printed.references, "reference") << ", " << Counted(printed.pages, "page")
              << " written to " << VisibleText(DestinationText(destination))
              << (printed.receipt.empty() ? "" : " (" + VisibleText(printed.receipt) + ")") << "\n";
  return kExitPrinted;
}

}  // namespace torv
