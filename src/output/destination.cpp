/*
 * Settles what a print run writes to before anything is opened: the device behind a name, the name
 * to open, the page format and the line shape. Both public functions look the name up among the
 * devices and share one helper. They differ in whether the caller supplies the kind or the device
 * implies it.
 */
#include "output/destination.h"

#include "platform/printer_ports.h"
#include "session/text_fields.h"

namespace torv {
namespace {

bool EndsInPdf(std::string_view path) {
  constexpr std::string_view kPdf = ".pdf";
  // Keeps the subtraction below from wrapping around for a name shorter than four characters. The
  // bare name ".pdf" passes and counts as a PDF.
  if (path.size() < kPdf.size()) return false;
  std::string_view end = path.substr(path.size() - kPdf.size());
  for (size_t i = 0; i < kPdf.size(); ++i) {
    if (UpperChar(end[i]) != UpperChar(kPdf[i])) return false;
  }
  return true;
}

// The one place the format of a destination's pages is decided.
PageFormat FormatOf(const PrintContext& context, const DestinationKind& kind, const Device* device,
                    std::string_view target) {
  // The order of these tests matters: a text-only kind wins over everything, and the web index is
  // tested before the name's ending, so a file called "index.pdf" still becomes web pages when the
  // run asked for them.
  if (kind.text_only) return PageFormat::kText;
  if (device == nullptr && context.web) return PageFormat::kWeb;
  if (device == nullptr && EndsInPdf(target)) {
    return context.book ? PageFormat::kBook : PageFormat::kPdf;
  }
  if (device == nullptr) return PageFormat::kText;
  if (device->kind != DeviceKind::kPrinterPort) return PageFormat::kText;
  // A port's format follows from where the port leads, not from its own name. The book and web
  // choices are not consulted here, so a port leading to a ".pdf" path gets plain PDF pages.
  std::string port_target = context.ports.Target(*device);
  switch (KindOfTarget(port_target)) {
    case PortTargetKind::kPrintServer:
      return PageFormat::kPdf;
    case PortTargetKind::kPath:
      return EndsInPdf(port_target) ? PageFormat::kPdf : PageFormat::kText;
    case PortTargetKind::kRawPrintServer:
    case PortTargetKind::kTextCommand:
      return PageFormat::kText;
  }
  return PageFormat::kText;
}

// The destination keeps a pointer to the kind, so the row passed in must outlive it; rows of the
// static table do. The target has to be set before the format, which is judged from the name
// without its padding.
Destination Resolved(const PrintContext& context, const DestinationKind& kind,
                     std::string_view name, const Device* device) {
  Destination destination;
  destination.kind = &kind;
  destination.name = std::string(name);
  destination.target = TrimmedName(name);
  destination.device = device;
  destination.format = FormatOf(context, kind, destination.device, destination.target);
  destination.line_width = kind.line_width(context.forms_width);
  destination.line_end = kind.line_end(context);
  return destination;
}

}  // namespace

Destination ResolveDestination(const PrintContext& context, const DestinationKind& kind,
                               std::string_view name) {
  return Resolved(context, kind, name, FindDevice(name));
}

// A name that is no device gives a null pointer, which selects the file row and also leaves the
// format to the name's ending.
Destination DestinationNamed(const PrintContext& context, std::string_view name) {
  const Device* device = FindDevice(name);
  return Resolved(context, KindOfDevice(device), name, device);
}

}  // namespace torv
