// Where a run from a script prints, and the kind of destination its name implies: "SCRN:" is the
// screen (which a run from a script sends to standard output), a printer port's name (LPT1:
// LPT2: COM1: COM2:) a printer, and any other name a report file.
#pragma once

#include <string>
#include <string_view>

#include "output/destination.h"
#include "output/print_context.h"

namespace torv {

Destination DestinationNamed(const PrintContext& context, std::string_view name);
// What the messages and the summary call it: the name, or "standard output" for the screen.
std::string DestinationText(const Destination& destination);

}  // namespace torv
