#include "output/open_output.h"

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

bool NamesPdfDocument(const PrintContext& context, std::string_view name) {
  std::string opened = TrimmedName(name);
  const Device* device = FindDevice(opened);
  if (device == nullptr) return EndsInPdf(opened);
  if (device->kind != DeviceKind::kPrinterPort) return false;
  std::string target = context.ports.Target(*device);
  return !target.starts_with('|') && EndsInPdf(target);
}

Status OpenOutputChannel(const PrintContext& context, std::string_view name,
                         std::unique_ptr<OutputStream>* out) {
  std::string opened = TrimmedName(name);
  bool document = NamesPdfDocument(context, opened);
  const Device* device = FindDevice(opened);
  if (device == nullptr) {
    return document ? context.files.CreateReplacement(opened, out)
                    : context.files.CreateOutput(opened, out);
  }
  if (device->kind == DeviceKind::kScreen) {
    return context.open_screen ? context.open_screen(out) : Status::IoError("no screen");
  }
  return context.ports.Open(*device, document ? PortOutput::kReplacement : PortOutput::kStream,
                            out);
}

}  // namespace torv
