// The machine's fonts, found by the system's font configuration. The typeset report asks for
// "DejaVu Sans Mono" (any installed face the configuration offers as monospaced will do).
#pragma once

#include <string>

#include "platform/status.h"

namespace torv {

// The family the typeset report asks for first.
inline constexpr const char* kReportFontFamily = "DejaVu Sans Mono";

// The file of the regular monospaced face that best matches kReportFontFamily. Fails (NotFound)
// when the font configuration cannot be loaded or offers no monospaced face in a file.
Status FindMonospacedFont(std::string* path);

}  // namespace torv
