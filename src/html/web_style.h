// The web index's one style sheet: readable from a phone's 360 pixels to a desktop's width, the
// persons in columns where there is room, and a print style that leaves out the navigation.
#pragma once

#include <string_view>

namespace torv {

std::string_view WebStyleSheet();

}  // namespace torv
