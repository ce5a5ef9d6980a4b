/*
 * Finds devices by linear search in a constant table, so the pointers and the span handed out stay
 * valid for the whole run.
 */
#include "platform/devices.h"

#include <array>

namespace torv {
namespace {

constexpr std::array<Device, 5> kDevices = {{
    {"LPT1:", DeviceKind::kPrinterPort, "TORVANE_LPT1", "|lp -s"},          // first printer
    {"LPT2:", DeviceKind::kPrinterPort, "TORVANE_LPT2", "|lp -s -d LPT2"},  // second printer
    {"COM1:", DeviceKind::kPrinterPort, "TORVANE_COM1", "/dev/ttyS0"},      // first serial port
    {"COM2:", DeviceKind::kPrinterPort, "TORVANE_COM2", "/dev/ttyS1"},      // second serial port
    {kScreenDevice, DeviceKind::kScreen, nullptr, {}},
}};

}  // namespace

const Device* FindDevice(std::string_view name) {
  // For "LPT1:" with two trailing blanks, end is 4 and five characters are kept; an empty or
  // all-blank name becomes empty and matches no row.
  size_t end = name.find_last_not_of(' ');
  name = end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
  for (const Device& device : kDevices) {
    if (device.name == name) return &device;
  }
  return nullptr;
}

std::span<const Device> Devices() { return kDevices; }

}  // namespace torv
