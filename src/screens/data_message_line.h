// A data file's failure (a status of the data files' readers) as the screens show it: its text on
// the message line at the message's column, in the plain colours, with a wait for a key, the line
// blanked again after it where the message's row says so. At start-up the messages marked silent
// show nothing and wait for nothing. The text is the data files' own; where and how it stands is
// the screens' table.
#pragma once

#include "datafiles/data_messages.h"
#include "session/session.h"

namespace torv {

// Where and how a data message stands on the message line.
struct DataMessageLine {
  DataMessage message;
  int column;
  bool blank_after_key;     // the message does not stay on the line after the key
  bool silent_at_start_up;  // a missing NAME or REFERENCE file is no news before the first task
};

const DataMessageLine& LineOf(DataMessage message);

// When a message is shown: at start-up, before any task ran, or later.
enum class MessageMoment { kAtStartUp, kLater };

void ShowDataMessage(Session& session, const Status& failure, MessageMoment moment);

}  // namespace torv
