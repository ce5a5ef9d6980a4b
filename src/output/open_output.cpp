#include "output/open_output.h"

#include "output/screen_stream.h"
#include "platform/devices.h"
#include "session/text_fields.h"

namespace torv {
namespace {

bool EndsInPdf(std::string_view path) {
  constexpr std::string_view kPdf = ".pdf";
  if (path.size() < kPdf.size()) return false;
  std::string_view end = path.substr(path.size() - kPdf.size());
  for (size_t i = 0; i < kPdf.size(); ++i) {
    if (UpperChar(end[i]) != UpperChar(kPdf[i])) return false;
  }
  return true;
}

}  // namespace

bool NamesPdfDocument(Session& session, std::string_view name) {
  std::string opened = TrimmedName(name);
  const Device* device = FindDevice(opened);
  if (device == nullptr) return EndsInPdf(opened);
  if (device->kind != DeviceKind::kPrinterPort) return false;
  std::string target = session.ports.Target(*device);
  return !target.starts_with('|') && EndsInPdf(target);
}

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
