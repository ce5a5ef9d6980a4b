// The option file "TORVRIDX.OPT": a 21-byte key record ("TORVRIDX", 0x00, 12 zero bytes) and the
// option record. Both operations set FileCheckOk; messages are shown only once LastFunctionKey is
// not 0. A save writes a new file beside the old one and renames it over it, so a failed save
// leaves the old file as it was; a load never creates the file.
#pragma once

#include "settings/index_options.h"

namespace torv {

inline constexpr const char* kOptionFileName = "TORVRIDX.OPT";

void SaveOptionFile(Session& session, const OptionState& options);
void LoadOptionFile(Session& session, OptionState& options);

}  // namespace torv
