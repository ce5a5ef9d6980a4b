// The state of one index print run that the index code owns, beside the data files it reads and
// the print job it writes through. Lives from the start of the F5 task to its end.
#pragma once

#include <string>

#include "datafiles/database_files.h"
#include "index/book_entry_fields.h"
#include "index/column_layout.h"
#include "index/index_columns.h"
#include "index/relationship_label.h"
#include "output/line_text.h"
#include "output/page_fit.h"
#include "output/print_job.h"
#include "session/report_types.h"

namespace torv {

// What a step of the index came to: the reader's refusal of a record (the task ends after its
// message), else the job's answer whether printing goes on.
struct IndexStep {
  Status read = Status::Ok();
  PrintAnswer answer = PrintAnswer::kGoOn;
  bool GoesOn() const { return read.ok() && answer == PrintAnswer::kGoOn; }
};

struct IndexRun {
  IndexRun(DatabaseFiles& files_in, const ReportInfo& report_in, const ReportType& type_in,
           PrintJob& job_in)
      : files(files_in), report(report_in), type(type_in), job(job_in), options(job_in.options()) {}

  // Hands the first `length` positions of the composed line to the job and blanks the line.
  PrintAnswer PrintLine(int length) {
    PrintAnswer answer = job.PrintLine(line.First(length));
    line.Blank();
    return answer;
  }
  // The page as fitted for the run.
  const PageFit& fit() const { return job.page_fit(); }

  DatabaseFiles& files;
  const ReportInfo& report;
  const ReportType& type;  // the row of report.ReportType
  PrintJob& job;
  const DecodedOptions& options;
  LineText line;  // the index line being composed; blank between entries

  // Labels from the RelationshipTable rather than from the REFERENCE records.
  bool RelationshipsFromTable = false;
  // type.reference_width: the width of the column the first reference stands right-aligned in.
  int ReferenceWidth = 0;
  RelationshipLabels labels;  // the labels met so far
  FurtherMarriages further_marriages;  // for the book's entries
  // Built by ComposeHeading for the run.
  ColumnLayout columns;
  EntryColumns entry_columns;
  int RelationColumn = 0;
  // Counted as entries are printed.
  int persons_printed = 0;
  int references_printed = 0;
};

}  // namespace torv
