// Where a run from a script prints, and the kind of destination its name implies: "SCRN:" is the
// screen (which a run from a script sends to standard output), a printer port's name (LPT1:
// LPT2: COM1: COM2:) a printer, and any other name a report file.
#pragma once

#include <string>

#include "output/destination_kinds.h"
#include "session/suite_state.h"

namespace torv {

struct BatchDestination {
  OutputKind kind = OutputKind::kFile;
  std::string name;  // as it is opened
};

BatchDestination DestinationNamed(std::string name);
// What the messages and the summary call it: the name, or "standard output" for the screen.
std::string DestinationText(const BatchDestination& destination);
// Puts the name into the block's slots the way F2 and the report file question would, whole
// however long it is (the block is never written back): the printer destination, and for a
// file also the report file.
void PutIntoSlots(const BatchDestination& destination, SuiteState& suite);

}  // namespace torv
