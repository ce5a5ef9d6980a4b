#include "output/open_output.h"

#include "output/screen_stream.h"
#include "platform/devices.h"
#include "session/text_fields.h"

namespace torv {

Status OpenOutputChannel(Session& session, std::string_view name,
                         std::unique_ptr<OutputStream>* out) {
  std::string opened = TrimmedName(name);
  const Device* device = FindDevice(opened);
  if (device == nullptr) return session.files.CreateOutput(opened, out);
  if (device->kind == DeviceKind::kScreen) {
    *out = std::make_unique<ScreenStream>(session);
    return Status::Ok();
  }
  return session.ports.Open(*device, out);
}

}  // namespace torv
