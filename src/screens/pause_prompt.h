// The pause on the message line: where printing stands, one key, and then the printing status
// again (or a blank line after Esc). The cursor of the screen output stays where it was.
#pragma once

#include "output/print_dialog.h"
#include "session/session.h"

namespace torv {

// "Waiting at Top of page" n "..." before a page is begun, "Waiting at page" n "line" n "..."
// within one.
PauseAnswer AskWhereWaiting(Session& session, const PausePoint& where, const LineMessage& printing);

}  // namespace torv
