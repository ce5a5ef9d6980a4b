// The messages of the data-file checks and readers, shown on the message line (row 25). Each
// message has its column, its text (some with the file's stored name inside), whether the line is
// blanked again after the acknowledging key, and whether it stays silent at start-up (while
// LastFunctionKey is 0).
#pragma once

#include <string>

#include "platform/status.h"
#include "session/session.h"

namespace torv {

enum class DataMessage {
  kNameUnableToOpen,
  kNameInvalid,
  kMiscUnableToOpen,
  kMiscInvalid,
  kMiscUnmatched,
  kIndexUnableToOpen,
  kIndexInvalid,
  kIndexUnmatched,
  kReferenceUnableToOpen,
  kReferenceInvalid,
  kReferenceUnmatched,
  kReferenceUnableToRead,  // while the first-reference table is built or the index is printed
  kRelativeUnableToOpen,
  kRelativeInvalid,
  kRelativeUnmatched,
};

struct DataMessageSpec {
  DataMessage message;
  int column;
  const char* text;   // before the file name, or the whole text
  int name_slot;      // FileNames slot of the name put after text; -1 for none
  const char* after;  // after the file name
  bool blank_after_key;
  bool silent_at_start_up;
};

const DataMessageSpec& SpecOf(DataMessage message);
// The text as shown, with the file name as stored in SuiteState.
std::string DataMessageText(const Session& session, DataMessage message);

// Shows the message, waits for a key and blanks the line where the message says so; silent
// messages at start-up show nothing and wait for nothing. Returns false, for `return Fail(...)`.
bool Fail(Session& session, DataMessage message);
// Fail with the invalid-file message for a record outside the file (Invalid) and with the
// open-failure message for every other failure.
bool FailOn(Session& session, const Status& status, DataMessage open_failure, DataMessage invalid);

}  // namespace torv
