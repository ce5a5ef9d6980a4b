// A data file's failure (a status of the data files' readers) as the screens show it: its text on
// the message line at the message's column, in the plain colours, with a wait for a key, the line
// blanked again after it where the message's row says so. At start-up the messages marked silent
// show nothing and wait for nothing. The text is the data files' own; where and how it stands is
// the screens' table.
#pragma once

#include "datafiles/data_messages.h"
#include "session/session.h"

namespace torv {

// When a message is shown: at start-up, before any task ran, or later.
enum class MessageMoment { kAtStartUp, kLater };

void ShowDataMessage(Session& session, const Status& failure, MessageMoment moment);

}  // namespace torv
