// The device names that an output name may hold: the printer ports LPT1: LPT2: COM1: COM2: and
// the screen SCRN:. Names are compared exactly, after the trailing blanks that pad a stored name
// are dropped; every other name is a file name. A name is only ever a device of this table or a
// file name; it is never run as a command.
//
// Each device with an environment variable (the printer ports) leads to the target it names (an
// empty value counts as unset), or to its default. A target that begins with "|" is a spooler
// command, split into words at blanks and started without a shell, whose standard input receives
// the output as UTF-8; any other target is a path that is replaced (a file) or opened for writing
// (a device) and receives the bytes as they are.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace torv {

enum class DeviceKind { kPrinterPort, kScreen };
inline constexpr size_t kDeviceKindCount = 2;

struct Device {
  std::string_view name;
  DeviceKind kind;
  const char* variable;             // the port's environment variable; null for the screen
  std::string_view default_target;  // where the port leads when the variable is unset
};

inline constexpr std::string_view kScreenDevice = "SCRN:";

// The device of that name, or null when the name is a file name.
const Device* FindDevice(std::string_view name);
// Every device, in the order of the table.
std::span<const Device> Devices();

}  // namespace torv
