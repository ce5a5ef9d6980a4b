#include "batch/batch_destination.h"

#include "platform/devices.h"

namespace torv {

BatchDestination DestinationNamed(std::string name) {
  const Device* device = FindDevice(name);
  OutputKind kind = device == nullptr                     ? OutputKind::kFile
                    : device->kind == DeviceKind::kScreen ? OutputKind::kScreen
                                                          : OutputKind::kPrinter;
  return {kind, std::move(name)};
}

std::string DestinationText(const BatchDestination& destination) {
  return destination.kind == OutputKind::kScreen ? "standard output" : destination.name;
}

void PutIntoSlots(const BatchDestination& destination, SuiteState& suite) {
  if (suite.FileNames.size() <= static_cast<size_t>(slot::kReportFile)) {
    suite.FileNames.resize(slot::kReportFile + 1);
  }
  // A destination that is not the screen makes F5 ask which kind it is.
  suite.FileNames[slot::kPrinterDestination] = destination.name;
  if (destination.kind == OutputKind::kFile) suite.FileNames[slot::kReportFile] = destination.name;
}

}  // namespace torv
