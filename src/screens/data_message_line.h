// A data file's failure (a status of the data files' readers) as the tasks show it: on the message
// line, in the plain colours, with a wait for a key, the line blanked again after it where the
// message says so. Before the first function key (at start-up) the messages marked silent show
// nothing and wait for nothing.
#pragma once

#include "datafiles/data_messages.h"
#include "session/session.h"

namespace torv {

void ShowDataMessage(Session& session, const Status& failure);

}  // namespace torv
