/*
 * Names a destination by its kind's script text, or, when that is empty, by its own name.
 */
#include "batch/batch_destination.h"

namespace torv {

std::string DestinationText(const Destination& destination) {
  std::string_view own = destination.kind->script_text;
  return own.empty() ? destination.name : std::string(own);
}

}  // namespace torv
