#include "output/device_table.h"

#include <array>

namespace torv {
namespace {

constexpr std::array<DeviceName, 5> kDevices = {{
    {"LPT1:", DeviceKind::kPrinterPort},  // first parallel printer
    {"LPT2:", DeviceKind::kPrinterPort},  // second parallel printer
    {"COM1:", DeviceKind::kPrinterPort},  // first serial port
    {"COM2:", DeviceKind::kPrinterPort},  // second serial port
    {kScreenDevice, DeviceKind::kScreen},
}};

}  // namespace

const DeviceName* FindDevice(std::string_view name) {
  size_t end = name.find_last_not_of(' ');
  name = end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
  for (const DeviceName& device : kDevices) {
    if (device.name == name) return &device;
  }
  return nullptr;
}

}  // namespace torv
