// Session: the values that every task of the program shares for the whole run (the handed-over
// SuiteState, the last task's function key, the printer working values, the colours set last) and
// the machine services they go through (console, files, printer ports). One instance lives in main
// and is passed to every subsystem; each subsystem keeps the rest of its state in a record of its
// own.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/printer_ports.h"
#include "session/suite_state.h"

namespace torv {

// Colour roles: the index into ColorFg and ColorBg.
namespace role {
inline constexpr int kPlain = 1;
inline constexpr int kKeyName = 5;
inline constexpr int kHeading = 6;
inline constexpr int kShownValue = 7;
inline constexpr int kTextField = 8;
inline constexpr int kNumericField = 9;
inline constexpr int kInactiveFrame = 10;
inline constexpr int kActiveFrame = 11;
}  // namespace role

struct Session {
  Session(Console& console_in, FileSystem& files_in, SuiteState& suite_in,
          PrinterPorts& ports_in = MachinePrinterPorts())
      : console(console_in), files(files_in), suite(suite_in), ports(ports_in) {}

  Console& console;
  FileSystem& files;
  SuiteState& suite;
  PrinterPorts& ports;

  uint8_t PlainAttribute = 0x07;
  int16_t psetup = 0;
  int16_t fwidth = 0;
  int16_t flength = 0;
  int16_t LastFunctionKey = 0;  // scan code of the last task's function key; 0 before the first
  uint8_t current_attr = 0x07;  // the colours set last

  Screen& screen() { return console.screen(); }
  // Attribute of a colour role; a role outside the colour arrays reads as colour 7 on 0.
  uint8_t RoleAttribute(int role) const;
  void SetRole(int role) { current_attr = RoleAttribute(role); }
  // Writes text at (row, column) in the current colours and leaves the cursor after it.
  void Write(int row, int column, std::string_view text);
  // Writes text at the cursor in the current colours and moves the cursor after it.
  void WriteAtCursor(std::string_view text);
  // Sounds the bell with the block's beep tone.
  void Beep();
};

}  // namespace torv
