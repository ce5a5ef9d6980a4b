// The F5 task, step by step: the file checks, the options, the source of the relationship
// labels, the destination, the page width and range, the REFERENCE file, the index loop, and the
// closing of every file.
#include "index/print_index.h"

#include <string_view>

#include "forms/message_line.h"
#include "index/data_message_line.h"
#include "index/index_loop.h"
#include "index/index_run.h"
#include "index/reference_text.h"
#include "output/output_destination.h"
#include "output/output_messages.h"
#include "output/page_layout.h"
#include "session/report_types.h"

namespace torv {
namespace {

constexpr std::string_view kRelationshipSourceQuestion =
    "Find Relationships from: 1) RELATIVE File  2) REFERENCE File";
constexpr int kRelationshipSourceColumn = 10;
constexpr int kRidKeyCode = 8;
constexpr int kScreenOutput = 1;
constexpr MessageText kCreatingRelativeTable{28, "Creating RELATIVE Table"};
constexpr MessageText kReadingReferenceFile{20, "Reading "};  // + type name + kReferenceFileSuffix
constexpr std::string_view kReferenceFileSuffix = " REFERENCE File";

// Every data-file step leaves its outcome as the last check's; a failure is shown.
bool Passed(Session& session, const DataStatus& status) {
  session.FileCheckOk = status.ok();
  if (!status.ok()) ShowDataMessage(session, status.message());
  return status.ok();
}

// The checks in order; MISC only when the INDEX file asks for married surnames.
bool CheckFiles(Session& session, DatabaseFiles& files, ReportInfo& report) {
  if (!Passed(session, CheckNameFile(files))) return false;
  if (!Passed(session, CheckIndexFile(files))) return false;
  if (files.MarriedNameFlag && !Passed(session, CheckMiscFile(files))) return false;
  return Passed(session, CheckReferenceFile(files, &report));
}

// The REFERENCE file's records for the run and the first reference of every person.
bool ReadReferences(IndexRun& run) {
  if (!Passed(run.session, OpenReferenceFile(run.files))) return false;
  ShowMessage(run.session, kReadingReferenceFile.column,
              std::string(kReadingReferenceFile.text) + std::string(run.type.name) +
                  std::string(kReferenceFileSuffix));
  return Passed(run.session, ReadReferenceChains(run.files, run.report));
}

// Family group references carry roles, not relationships, so their labels always come from the
// RELATIVE file; for the other reports the user picks, and only "1" picks the RELATIVE file.
bool ChooseRelationshipSource(IndexRun& run) {
  if (!run.job.options.RL) return true;
  if (run.type.reference_form == ReferenceForm::kFamilyGroup) {
    run.RelationshipsFromTable = true;
  } else {
    run.session.SetRole(role::kPlain);
    ShowMessage(run.session, kRelationshipSourceColumn, kRelationshipSourceQuestion);
    Key key = run.session.console.WaitKey();
    run.RelationshipsFromTable = !key.extended && key.code == '1';
  }
  if (!run.RelationshipsFromTable) return true;
  ShowMessage(run.session, kCreatingRelativeTable.column, kCreatingRelativeTable.text);
  return Passed(run.session, BuildRelationshipTable(run.files));
}

void ClearScreen(Session& session) {
  session.screen().Clear(session.current_attr);
  session.screen().SetCursor(1, 1);
}

// From the relationship question to the end of the report. The task ends early with the main
// key loop; once the screen holds printed lines, the main screen is drawn again.
EntryPoint RunPrint(IndexRun& run) {
  Session& session = run.session;
  PrintJob& job = run.job;
  if (!ChooseRelationshipSource(run)) return EntryPoint::kMainKeyLoop;
  session.SetRole(role::kPlain);
  SelectOutput(job);
  if (!session.FileCheckOk) return EntryPoint::kMainKeyLoop;
  int ref_column_width = run.type.reference_width;
  run.ReferenceColumn.assign(static_cast<size_t>(ref_column_width), ' ');
  if (!CheckPageWidth(job, ref_column_width)) return EntryPoint::kMainKeyLoop;
  if (!AskPrintRange(job)) return EntryPoint::kMainKeyLoop;
  if (!ReadReferences(run)) return EntryPoint::kMainKeyLoop;
  bool screen = job.output.OutputKind == kScreenOutput;
  if (screen) ClearScreen(session);
  ShowPrintingStatus(job);
  if (screen) session.screen().SetCursor(1, 1);
  job.page.IndexTitle = std::string(run.type.index_title);
  // A record refused during the loop ends the task the same way, after its message.
  DataStatus printed = IndexLoop(run);
  if (!printed.ok()) ShowDataMessage(session, printed.message());
  if (!screen) return EntryPoint::kMainKeyLoop;
  ClearScreen(session);
  return EntryPoint::kDrawMainScreen;
}

}  // namespace

EntryPoint PrintIndex(Session& session, OptionState& options, ReportInfo& report) {
  session.SetRole(role::kPlain);
  session.LastKeyCode = 0;
  DatabaseFiles files(session.files, session.suite);
  if (!CheckFiles(session, files, report)) {
    files.CloseAll();
    return EntryPoint::kMainKeyLoop;
  }
  // The REFERENCE check refuses a type without a row.
  const ReportType* type = FindReportType(report.ReportType);
  if (type == nullptr) {
    files.CloseAll();
    return EntryPoint::kMainKeyLoop;
  }
  ApplyIndexOptions(options);
  PrintJob job(session, options.decoded, report.ReportType);
  job.page.FirstPageToPrint = job.page.PageNumber = options.decoded.FP;
  job.rid_first = files.keys.count >= 1 && files.keys.codes[1] == kRidKeyCode;
  IndexRun run(session, files, report, *type, job);
  EntryPoint next = RunPrint(run);
  files.CloseAll();
  CloseOutput(job);
  return next;
}

}  // namespace torv
