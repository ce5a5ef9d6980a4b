// The web index's one script, a progressive enhancement: a box that filters the names of the
// page as you type. The pages read the same without it; it only adds the box.
#pragma once

#include <string_view>

namespace torv {

inline constexpr std::string_view kScriptName = "search.js";

std::string_view WebScript();

}  // namespace torv
