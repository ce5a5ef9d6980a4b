// The family the book is set in, found with the system's font configuration: the one asked for,
// or by default EB Garamond (Debian's fonts-ebgaramond), else the best serif the machine has.
#pragma once

#include <string>

#include "platform/status.h"

namespace torv {

inline constexpr const char* kBookFontFamily = "EB Garamond";
inline constexpr const char* kBookFontPackage = "fonts-ebgaramond";

// The installed family for `requested` (empty: the default). Fails (NotFound) when the family
// asked for is not installed, or, by default, when no serif face is; the message names the
// package to install.
Status ResolveBookFamily(const std::string& requested, std::string* family);

}  // namespace torv
