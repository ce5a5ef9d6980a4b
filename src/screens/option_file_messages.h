// The option file's save and load as the option pages run them: a failure is told on the message
// line with a beep and waits for a key; "Unable to Open TORVRIDX.OPT..." is blanked after the key,
// "Invalid Option File TORVRIDX.OPT..." stays until the menu asks again.
#pragma once

#include "session/session.h"
#include "settings/index_options.h"

namespace torv {

// True when the file was written.
bool SaveOptionFileTelling(Session& session, const OptionState& options);
// True when the file was valid and its record is now the working record.
bool LoadOptionFileTelling(Session& session, OptionState& options);

}  // namespace torv
