#include "output/output_channel.h"

#include "output/device_table.h"
#include "output/screen_stream.h"
#include "platform/output_devices.h"
#include "session/text_fields.h"

namespace torv {

Status OpenOutputChannel(Session& session, std::string_view name,
                         std::unique_ptr<OutputStream>* out) {
  std::string opened = TrimmedName(name);
  const DeviceName* device = FindDevice(opened);
  if (device == nullptr) return session.files.CreateOutput(opened, out);
  if (device->kind == DeviceKind::kScreen) {
    *out = std::make_unique<ScreenStream>(session);
    return Status::Ok();
  }
  return OpenPrinterPort(device->name, session.files, out);
}

}  // namespace torv
