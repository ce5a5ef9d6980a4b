// Choosing and opening the destination of a print run (screen, printer, report file) and ending
// the report. Device names LPT1: LPT2: COM1: COM2: map to targets through the environment
// (TORVANE_LPT1 …; "|command" is a spooler fed UTF-8 text, anything else a path); SCRN: is the
// program's own console.
#pragma once

#include "output/print_job.h"

namespace torv {

// Sets FileCheckOk: true when the channel is open and prepared.
void SelectOutput(PrintJob& job);
// Closes the last page, ends the channel (waiting for a spooler; a failure there gets the
// write-error message; a channel that got no line is dropped) and shows "END of REPORT...".
void EndReport(PrintJob& job);
// Called when the print task closes all files; after EndReport it does nothing. A channel that
// got no index line (the report never ran) is dropped, so a spooler prints nothing; one that got
// lines (the run stopped early) is ended with all of them.
void CloseOutput(PrintJob& job);

}  // namespace torv
