// The built-in month names of the dates the index prints.
#pragma once

#include <string_view>

namespace torv {

// "???", "Jan", ..., "Dec" for 0-12; empty for any other value.
std::string_view MonthName(int month);

}  // namespace torv
