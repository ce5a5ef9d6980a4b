/*
 * Holds the table of destination kinds and the small functions its rows point to for opening,
 * start text, line ends and line width. Callers pick a row by answer key, by enum value or by
 * device, then read its flags and call through its pointers, so they need no switch on the kind.
 * Compile-time checks guard the table's order and its match with the device kinds. The destination
 * question is built from the same rows.
 */
#include "output/destination_kinds.h"

#include <algorithm>

#include "output/destination.h"
#include "output/open_output.h"
#include "platform/enum_indexed_table.h"

namespace torv {
namespace {

constexpr int kScreenLineWidth = 79;  // the 80th column would wrap
constexpr int kFileLineWidth = 255;

Status OpenScreen(const PrintContext& context, const Destination&,
                  std::unique_ptr<OutputStream>* out) {
  return OpenScreenOutput(context, out);
}

// Shared by the printer and file rows; what differs between the two is carried by the destination
// passed in.
Status OpenNamed(const PrintContext& context, const Destination& destination,
                 std::unique_ptr<OutputStream>* out) {
  return OpenNamedOutput(context, destination, out);
}

std::string ScreenStart(const PrintContext&) { return "\r"; }
// The two set-up texts are joined in this order, parameter 1 before parameter 2, with nothing
// between them.
std::string PrinterStart(const PrintContext& context) {
  return std::string(context.PrinterParam(1)) + std::string(context.PrinterParam(2));
}

std::string ScreenLineEnd(const PrintContext&) { return " \n"; }
std::string PrinterLineEnd(const PrintContext& context) {
  return std::string(context.PrinterParam(3));
}
// A file's lines end in a line feed even when the printer's line end holds none.
std::string FileLineEnd(const PrintContext& context) {
  std::string end(context.PrinterParam(3));
  // A line end of "\r" becomes "\r\n" and an empty one becomes "\n", while "\r\n" stays as it is.
  if (end.find('\n') == std::string::npos) end += '\n';
  return end;
}

// A forms width of 132 is cut to 79 on the screen, while one of 60 stays 60.
int ScreenLineWidth(int forms_width) { return std::min(forms_width, kScreenLineWidth); }
int FormsLineWidth(int forms_width) { return forms_width; }
// The forms width is ignored for a file, which fits with its row not asking the forms-width
// question.
int FileLineWidth(int) { return kFileLineWidth; }

// A row's position is its enum value and also its place in the destination question, so rows
// cannot be reordered on their own. The function pointers are called without a null test in the
// code that resolves a destination, so a new row has to fill in its line end and line width.
constexpr std::array<DestinationKind, kOutputKindCount> kKinds = {{
    {.kind = OutputKind::kScreen,
     .answer = '1',
     .label = "SCREEN",
     .device = DeviceKind::kScreen,
     .name_from = NameSource::kOwnDevice,
     .script_text = "standard output",
     .on_screen = true,
     .text_only = true,
     .retries_open = false,
     .checks_forms_width = true,
     .ejects = false,
     .sends_each_line = true,
     .sends_each_page = true,
     .tells_each_page = false,
     .ends_last_page = false,
     .waits_for_sheets = false,
     .open = OpenScreen,
     .start_text = ScreenStart,
     .line_end = ScreenLineEnd,
     .line_width = ScreenLineWidth},
    {.kind = OutputKind::kPrinter,
     .answer = '2',
     .label = "PRINTER",
     .device = DeviceKind::kPrinterPort,
     .name_from = NameSource::kPrinterDestination,
     .script_text = "",
     .on_screen = false,
     .text_only = false,
     .retries_open = true,
     .checks_forms_width = true,
     .ejects = true,
     .sends_each_line = false,
     .sends_each_page = true,
     .tells_each_page = true,
     .ends_last_page = true,
     .waits_for_sheets = true,
     .open = OpenNamed,
     .start_text = PrinterStart,
     .line_end = PrinterLineEnd,
     .line_width = FormsLineWidth},
    {.kind = OutputKind::kFile,
     .answer = '3',
     .label = "FILE",
     .device = std::nullopt,
     .name_from = NameSource::kReportFileQuestion,
     .script_text = "",
     .on_screen = false,
     .text_only = false,
     .retries_open = true,
     .checks_forms_width = false,
     .ejects = true,
     .sends_each_line = false,
     .sends_each_page = false,
     .tells_each_page = true,
     .ends_last_page = true,
     .waits_for_sheets = false,
     .open = OpenNamed,
     .start_text = PrinterStart,
     .line_end = FileLineEnd,
     .line_width = FileLineWidth},
}};

// Looking a row up by its enum value is plain indexing, which would return the wrong row if this
// order were broken.
static_assert(RowsInKeyOrder(kKinds, &DestinationKind::kind),
              "the destination kinds stand in the order of OutputKind");

// Every name of a run from a script finds one kind: each device kind has one row, and one row
// takes the names that are no device.
constexpr bool EachNameHasOneKind() {
  // Compares each pair of rows once. Two rows without a device also compare equal, so this rules
  // out a second file-like row as well as a repeated device kind.
  for (size_t i = 0; i < kKinds.size(); ++i) {
    for (size_t j = i + 1; j < kKinds.size(); ++j) {
      if (kKinds[i].device == kKinds[j].device) return false;
    }
  }
  size_t with_device = 0;
  for (const DestinationKind& kind : kKinds) with_device += kind.device ? 1 : 0;
  // With no duplicates left, the counts prove full coverage: of the three rows two name a device,
  // so there must be exactly two device kinds, and the one remaining row takes the names that are
  // no device.
  return with_device == kDeviceKindCount && with_device + 1 == kKinds.size();
}
static_assert(EachNameHasOneKind(), "one destination kind per device kind, and one for files");

}  // namespace

const DestinationKind* KindOfAnswer(char answer) {
  for (const DestinationKind& kind : kKinds) {
    if (kind.answer == answer) return &kind;
  }
  return nullptr;
}

// The checked access throws for a value outside the enum instead of reading past the table.
const DestinationKind& KindOf(OutputKind kind) { return kKinds.at(static_cast<size_t>(kind)); }

const DestinationKind& KindOfDevice(const Device* device) {
  // Stays empty for a null device, and an empty optional equals only the file row's empty device,
  // so the one loop serves both cases.
  std::optional<DeviceKind> device_kind;
  if (device != nullptr) device_kind = device->kind;
  for (const DestinationKind& kind : kKinds) {
    if (kind.device == device_kind) return kind;
  }
  return KindOf(OutputKind::kFile);  // not reached: every device kind has its row (below)
}

std::string_view OwnDeviceName(const DestinationKind& kind) {
  for (const Device& device : Devices()) {
    // An empty optional never equals a device kind, so the file row falls through to the empty
    // name. For the others the first match in the device list wins.
    if (kind.device == device.kind) return device.name;
  }
  return {};
}

const std::array<DestinationKind, kOutputKindCount>& DestinationKinds() { return kKinds; }

// Each row adds two blanks, its key in parentheses and its label, so a new row shows up in the
// question without a change here.
std::string DestinationQuestionText() {
  std::string text = "SELECT:";
  for (const DestinationKind& kind : kKinds) {
    text += "  (";
    text += kind.answer;
    text += ")";
    text += kind.label;
  }
  return text;
}

}  // namespace torv
