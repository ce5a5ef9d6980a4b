// The F5 task, step by step: the file checks, the options, the source of the relationship
// labels, the destination, the page width and range, the REFERENCE file, the index loop, and the
// closing of every file.
#include "index/print_index.h"

#include <string>

#include "index/book_entry_fields.h"
#include "index/index_columns.h"
#include "index/index_loop.h"
#include "index/index_run.h"
#include "index/label_source.h"
#include "output/page_fit.h"
#include "output/print_range.h"
#include "output/select_output.h"

namespace torv {
namespace {

constexpr int kRidKeyCode = 8;

// Shows the failures of the task's data-file steps and keeps the outcome of the last check.
struct Checks {
  PrintDialog& dialog;
  bool last_ok = false;

  bool Passed(const Status& status) {
    last_ok = status.ok();
    return Shown(status);
  }
  // A reader's status while printing, which is no check.
  bool Shown(const Status& status) {
    if (!status.ok()) dialog.ShowDataFailure(status);
    return status.ok();
  }
};

// The checks in order; MISC only when the INDEX file asks for married surnames.
bool CheckFiles(Checks& checks, DatabaseFiles& files, ReportInfo& report) {
  return checks.Passed(CheckNameFile(files)) && checks.Passed(CheckIndexFile(files)) &&
         (!files.MarriedNameFlag || checks.Passed(CheckMiscFile(files))) &&
         checks.Passed(CheckReferenceFile(files, &report));
}

// Labels that are shown come from the RELATIVE file unless the user picks the REFERENCE file.
bool ChooseRelationshipSource(IndexRun& run, Checks& checks) {
  if (!run.options.RL) return true;
  run.RelationshipsFromTable =
      !AsksForLabelSource(run.options, run.type) || checks.dialog.LabelsFromRelativeFile();
  if (!run.RelationshipsFromTable) return true;
  const MessageText& creating = message::kCreatingRelativeTable;
  checks.dialog.ShowProgress({creating.column, std::string(creating.text)});
  return checks.Passed(BuildRelationshipTable(run.files));
}

// The REFERENCE file's records for the run and the first reference of every person.
bool ReadReferences(IndexRun& run, Checks& checks) {
  if (!checks.Passed(OpenReferenceFile(run.files))) return false;
  checks.dialog.ShowProgress(
      {message::kReading.column, std::string(message::kReading.text) + std::string(run.type.name) +
                                     std::string(message::kReferenceFileSuffix)});
  return checks.Passed(ReadReferenceChains(run.files, run.report));
}

struct RunEnd {
  EntryPoint next = EntryPoint::kMainKeyLoop;
  Outcome outcome = Outcome::kFailed;
};

// From the relationship question to the end of the report. The task ends early with the main
// key loop; once the screen holds printed lines, the main screen is drawn anew.
RunEnd RunPrint(IndexRun& run, Checks& checks, const std::optional<Destination>& given) {
  PrintJob& job = run.job;
  if (!ChooseRelationshipSource(run, checks)) return {};
  Outcome opened = given ? OpenGivenOutput(job, *given) : SelectOutput(job);
  checks.last_ok = opened == Outcome::kDone;
  if (!checks.last_ok) return {.outcome = opened};
  int reference_width = run.type.reference_width;
  run.ReferenceWidth = reference_width;
  bool rid_first = run.files.keys.count >= 1 && run.files.keys.codes[1] == kRidKeyCode;
  ColumnNeeds needs = NeedsOf(run.options, rid_first, reference_width);
  const DestinationKind& kind = *job.destination().kind;
  bool book = job.destination().format == PageFormat::kBook;
  FormsToFit forms{job.context().forms_width, job.context().forms_length,
                   kind.checks_forms_width && !book, !book};
  FitResult fitted = FitPage(run.options, needs, forms, checks.dialog);
  if (fitted.outcome != Outcome::kDone) return {.outcome = fitted.outcome};
  job.SetPageFit(fitted.fit);
  // The book holds the whole index.
  RangeChoice range = book ? RangeChoice{.range = job.page_range()}
                           : AskPrintRange(run.options, checks.dialog, job.page_range());
  if (range.outcome != Outcome::kDone) return {.outcome = range.outcome};
  job.SetPageRange(range.range);
  if (!ReadReferences(run, checks)) return {};
  bool screen = kind.on_screen;
  checks.dialog.StartPrinting(job.PrintingStatus(), screen);
  // A record refused during the loop ends the task the same way, after its message.
  IndexStep printed = range.prints ? IndexLoop(run) : IndexStep{};
  if (!printed.read.ok()) job.FlushWithRetry();  // every line before the message is out
  checks.Shown(printed.read);
  Outcome outcome = Outcome::kDone;
  if (!printed.read.ok()) {
    outcome = Outcome::kFailed;
  } else if (!range.prints) {
    outcome = Outcome::kAbandoned;  // no first page given
  } else if (printed.answer == PrintAnswer::kGivenUp) {
    outcome = job.GivenUpOutcome();
  }
  return {.next = screen ? EntryPoint::kDrawMainScreen : EntryPoint::kMainKeyLoop,
          .outcome = outcome};
}

}  // namespace

PrintTaskEnd PrintIndex(PrintContext& context, PrintDialog& dialog, OptionState& options,
                        ReportInfo& report, const std::optional<Destination>& given) {
  DatabaseFiles files(context.files, context.suite);
  Checks checks{dialog};
  PrintTaskEnd end;
  // The REFERENCE check refuses a type without a row.
  const ReportType* type = nullptr;
  if (CheckFiles(checks, files, report)) type = FindReportType(report.ReportType);
  end.last_check_ok = checks.last_ok;
  if (type == nullptr) return end;
  ApplyIndexOptions(options);
  PrintJob job(context, dialog, options.decoded, *type);
  job.SetNameOrder(IndexInNameOrder(files.keys));
  IndexRun run(files, report, *type, job);
  RunEnd ran = RunPrint(run, checks, given);
  end.next = ran.next;
  files.CloseAll();
  job.CloseOutput();
  end.last_check_ok = checks.last_ok;
  end.outcome = ran.outcome;
  end.failure = job.write_failure();
  end.summary = {run.persons_printed,     run.references_printed, job.pages_written(),
                 job.first_page_number(), job.LastPageLaidOut(),  job.Receipt()};
  return end;
}

}  // namespace torv
