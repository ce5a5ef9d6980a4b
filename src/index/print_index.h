// The F5 task: checks the files, settles the options and the source of relationship labels,
// chooses the destination and the pages, and prints one entry per INDEX entry whose person is in
// the report. Every question and message goes through the run's dialog.
#pragma once

#include <optional>

#include "datafiles/database_files.h"
#include "output/destination.h"
#include "output/print_dialog.h"
#include "output/print_job.h"
#include "session/entry_point.h"
#include "session/outcome.h"
#include "settings/index_options.h"

namespace torv {

// What a print run printed.
struct PrintSummary {
  int persons = 0;     // entries printed
  int references = 0;  // references in them
  int pages = 0;       // pages written
  // The pages laid out, written or skipped, from the first page number on; last_page is
  // first_page - 1 when the run laid out none.
  int16_t first_page = 0;
  int16_t last_page = -1;
  std::string receipt;  // what the destination answered at its end, such as a print job's name
};

struct PrintTaskEnd {
  // The main screen is drawn anew (after a blank screen) once the screen held printed lines.
  EntryPoint next = EntryPoint::kMainKeyLoop;
  // The outcome of the task's last file check, relationship table or destination choice, which
  // the main screen reads when it next writes the first page number.
  bool last_check_ok = false;
  // Done when the index loop ran to its end; failed when the task told why it stopped (a check,
  // the destination, a refusal, a write given up on at its prompt, a printer that took nothing);
  // abandoned when the user cancelled or gave up, or the destination stopped taking output.
  Outcome outcome = Outcome::kFailed;
  // The write failure the run gave up on; kCancelled when the destination gave up itself (a
  // reader that went away). Ok when none.
  Status failure;
  PrintSummary summary;
};

// `given` is a destination settled before the run (a run from a script), which is opened
// without the destination question.
PrintTaskEnd PrintIndex(PrintContext& context, PrintDialog& dialog, OptionState& options,
                        ReportInfo& report, const std::optional<Destination>& given = std::nullopt);

}  // namespace torv
