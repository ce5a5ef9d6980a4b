/*
 * Sorts a destination name into screen, printer or file by a device lookup and has
 * ResolveDestination build the rest.
 */
#include "batch/batch_destination.h"

#include "platform/devices.h"

namespace torv {

Destination DestinationNamed(const PrintContext& context, std::string_view name) {
  const Device* device = FindDevice(name);
  // A name that is no device counts as a file, so LPT1: gives a printer and index.txt a file.
  OutputKind kind = device == nullptr                     ? OutputKind::kFile
                    : device->kind == DeviceKind::kScreen ? OutputKind::kScreen
                                                          : OutputKind::kPrinter;
  return ResolveDestination(context, KindOf(kind), name);
}

std::string DestinationText(const Destination& destination) {
  return destination.kind->screen ? "standard output" : destination.name;
}

}  // namespace torv
