// The device names that an output name may hold. Names are compared exactly, after trailing
// blanks (the padding of a stored file name) are dropped; every other name is a file name.
#pragma once

#include <string_view>

namespace torv {

enum class DeviceKind { kPrinterPort, kScreen };

struct DeviceName {
  std::string_view name;
  DeviceKind kind;
};

inline constexpr std::string_view kScreenDevice = "SCRN:";

// The device of that name, or null when the name is a file name.
const DeviceName* FindDevice(std::string_view name);

}  // namespace torv
