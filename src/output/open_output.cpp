#include "output/open_output.h"

namespace torv {

Status OpenScreenOutput(const PrintContext& context, std::unique_ptr<OutputStream>* out) {
  return context.open_screen ? context.open_screen(out) : Status::IoError("no screen");
}

Status OpenNamedOutput(const PrintContext& context, const Destination& destination,
                       std::unique_ptr<OutputStream>* out) {
  const Device* device = destination.device;
  if (device == nullptr) return context.files.CreateOutput(destination.target, out);
  if (device->kind == DeviceKind::kScreen) {
    return OpenScreenOutput(context, out);
  }
  return context.ports.Open(*device, out);
}

Status OpenDestination(const PrintContext& context, const Destination& destination,
                       std::unique_ptr<OutputStream>* out) {
  return destination.kind->open(context, destination, out);
}

}  // namespace torv
