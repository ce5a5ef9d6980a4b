// The page's continue questions and refusals on the message line.
#pragma once

#include "output/output_messages.h"
#include "session/session.h"

namespace torv {

// One key: Esc or "N" gives up (false), any other key goes on.
bool AskToContinue(Session& session, const LineMessage& question);
// A beep and the message, acknowledged with any key.
void ShowRefusal(Session& session, const LineMessage& refusal);

}  // namespace torv
