// The kinds of destination a print run can have, one row each, indexed by the kind. A row holds
// everything that differs between kinds: the answer and label that choose it at the destination
// question (the "SELECT:" question is built from them), the device whose names a run from a
// script gives it, where its name comes from, how it is told in a run from a script, how it
// opens and what an open that fails leads to, what its text pages start with, how wide and how
// ended their lines are, which checks apply, and how its pages go out. A new kind is one row
// here (with its device's row in platform/devices.cpp when it has one), and, when its pages are
// no text, a page format with its writer.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "output/print_context.h"
#include "platform/devices.h"
#include "platform/file_system.h"
#include "platform/status.h"

namespace torv {

enum class OutputKind { kScreen, kPrinter, kFile };
inline constexpr size_t kOutputKindCount = 3;

// Where the name of a kind's destination comes from at F5.
enum class NameSource {
  kOwnDevice,           // the one device of its kind ("SCRN:")
  kPrinterDestination,  // the printer destination stored in the settings block
  kReportFileQuestion,  // asked for, edited from and kept in the block's report file name
};

struct Destination;

struct DestinationKind {
  OutputKind kind;
  char answer;             // the key that chooses it at the destination question
  std::string_view label;  // its name at the destination question
  // In a run from a script, a name of a device of this kind chooses the kind; the one kind with
  // no device takes every name that is no device (a report file).
  std::optional<DeviceKind> device;
  NameSource name_from;
  // What a run from a script calls it in its messages; empty: its name.
  std::string_view script_text;
  bool on_screen;           // drawn on the program's own screen: made ready, redrawn after
  bool text_only;           // its pages are text whatever its name
  bool retries_open;        // an open that fails asks for the destination again; else it ends
  bool checks_forms_width;  // the forms-width question applies
  bool ejects;              // pages end with the printer's eject text
  bool sends_each_line;     // every line goes out as it is written
  bool sends_each_page;     // every page goes out when it ends, so a printer starts at once
  bool tells_each_page;     // the message line shows the page being printed
  bool ends_last_page;      // the last page gets its foot when the report ends
  bool waits_for_sheets;    // a wait byte in the eject text pauses before each page
  // Opens the destination's stream.
  Status (*open)(const PrintContext& context, const Destination& destination,
                 std::unique_ptr<OutputStream>* out);
  // What text pages begin with: the printer's set-up texts, or the screen's return to column 1.
  std::string (*start_text)(const PrintContext& context);
  // What ends each line of text pages.
  std::string (*line_end)(const PrintContext& context);
  // The longest line it takes, from the forms width.
  int (*line_width)(int forms_width);
};

// The kind chosen by a key at the destination question; null for any other key.
const DestinationKind* KindOfAnswer(char answer);
const DestinationKind& KindOf(OutputKind kind);
// The kind a run from a script gives a name: the row of the device's kind, or the row of no
// device for a name that is none.
const DestinationKind& KindOfDevice(const Device* device);
// The name of the device of the kind's own (the first of its device kind); empty for none.
std::string_view OwnDeviceName(const DestinationKind& kind);
// The rows in their order at the destination question.
const std::array<DestinationKind, kOutputKindCount>& DestinationKinds();
// "SELECT:  (1)SCREEN  (2)PRINTER  (3)FILE", from the rows.
std::string DestinationQuestionText();

}  // namespace torv
