// What a run from a script calls its destination.
#pragma once

#include <string>

#include "output/destination.h"

namespace torv {

// What the messages and the summary call it: the name, or the kind's own text ("standard
// output" for the screen).
std::string DestinationText(const Destination& destination);

}  // namespace torv
