// Choosing and opening the destination of a print run: the screen, a printer or a report file,
// each kind's name taken where its row says. A printer destination that is a kind's own device
// ("SCRN:") goes there without a question. An open that fails is reported, then the question is
// asked again, unless the kind's row says it ends the choice (the screen).
#pragma once

#include "output/destination.h"
#include "output/print_job.h"
#include "session/outcome.h"

namespace torv {

// Done when the channel is open and prepared (the printer's set-up texts sent, or the screen's
// first row begun); abandoned when the user cancelled; failed when the screen cannot be opened.
// No channel is open unless it is done.
Outcome SelectOutput(PrintJob& job);
// A destination chosen before the run (a run from a script): opened without a question; failed,
// after its message, when it cannot be opened.
Outcome OpenGivenOutput(PrintJob& job, const Destination& destination);

}  // namespace torv
