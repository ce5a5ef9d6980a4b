#include "output/open_output.h"

#include <array>

#include "platform/printer_ports.h"
#include "platform/process.h"
#include "session/text_fields.h"
#include "settings/option_file.h"

namespace torv {
namespace {

// The files of the suite that a report file must never replace, besides the option file and the
// settings file: the database's and the printer setup table.
constexpr std::array kSuiteFileSlots = {slot::kNameFile,      slot::kMiscFile,
                                        slot::kIndexFile,     slot::kReferenceFile,
                                        slot::kRelativeFile,  slot::kPrinterSetupTable};

// What a report file that is one of the suite's files is refused as; empty for any other.
std::string_view SuiteFileRefusal(const PrintContext& context, const std::string& target) {
  constexpr std::string_view kDatabaseFile =
      "a file of the database, which the index would replace";
  for (int file_slot : kSuiteFileSlots) {
    std::string name = TrimmedName(context.suite.FileName(file_slot));
    if (!name.empty() && context.files.SameEntry(target, name)) return kDatabaseFile;
  }
  if (context.files.SameEntry(target, kOptionFileName)) return kDatabaseFile;
  if (context.files.SameEntry(target, StateFilePath())) {
    return "the suite's settings file, which the index would replace";
  }
  return {};
}

Status RefusedAsSuiteFile(const PrintContext& context, const std::string& target) {
  std::string_view refusal = SuiteFileRefusal(context, target);
  if (refusal.empty()) return Status::Ok();
  return Status::Invalid(target + ": " + std::string(refusal));
}

// The web index's writer makes its folder itself (output/web_pages.h): its channel carries no
// bytes, and a name that is a folder is no file to be refused.
class NoBytesOutput : public OutputStream {
 public:
  using OutputStream::Write;
  Status Write(std::string_view bytes, size_t* written) override {
    *written = 0;
    if (bytes.empty()) return Status::Ok();
    return Status::IoError("the web index's channel takes no bytes");
  }
  Status Close() override { return Status::Ok(); }
};

}  // namespace

Status OpenScreenOutput(const PrintContext& context, std::unique_ptr<OutputStream>* out) {
  // The opener is optional in the context; a run without one gets an error instead of a call to an
  // empty function.
  return context.open_screen ? context.open_screen(out) : Status::IoError("no screen");
}

Status OpenNamedOutput(const PrintContext& context, const Destination& destination,
                       std::unique_ptr<OutputStream>* out) {
  const Device* device = destination.device;
  if (device == nullptr) {
    if (Status refused = RefusedAsSuiteFile(context, destination.target); !refused.ok()) {
      return refused;
    }
    if (destination.format == PageFormat::kWeb) {
      *out = std::make_unique<NoBytesOutput>();
      return Status::Ok();
    }
    return context.files.CreateOutput(destination.target, out);
  }
  if (device->kind == DeviceKind::kScreen) {
    return OpenScreenOutput(context, out);
  }
  // A port that leads to a path replaces that file as a report file does.
  if (std::string target = context.ports.Target(*device);
      KindOfTarget(target) == PortTargetKind::kPath) {
    if (Status refused = RefusedAsSuiteFile(context, target); !refused.ok()) return refused;
  }
  return context.ports.Open(*device, out);
}

Status OpenDestination(const PrintContext& context, const Destination& destination,
                       std::unique_ptr<OutputStream>* out) {
  return destination.kind->open(context, destination, out);
}

}  // namespace torv
