// What a data-file check or reader found wrong, as the message that tells the user: its text
// (some with the file's stored name inside) and the file it is about. The readers return the
// message inside a Status, with the reason the file system or the record's check gave; the task
// that called them shows it (where and how it stands on the message line is the screens' table),
// or prints it.
#pragma once

#include <optional>
#include <string>

#include "platform/status.h"
#include "session/suite_state.h"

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
  const char* text;   // before the file name, or the whole text
  int name_slot;      // FileNames slot of the name put after text; -1 for none
  const char* after;  // after the file name
  int file_slot;      // FileNames slot of the file the message is about
};

const DataMessageSpec& SpecOf(DataMessage message);
// The text as shown, with the file name as stored in the block.
std::string DataMessageText(const SuiteState& suite, DataMessage message);

// A data file's failure as a Status: the message's text as DataMessageText makes it, what
// `cause` said as its reason (with the file's name before it when neither names the file), and
// cause's code (Invalid without a cause).
Status DataFailure(const SuiteState& suite, DataMessage message, const Status& cause = Status());
// A failed open or read: the invalid-file message for a record outside the file (an Invalid
// cause), the open-failure message for every other failure.
Status DataFailureOn(const SuiteState& suite, const Status& cause, DataMessage open_failure,
                     DataMessage invalid);
// The message of a failure that DataFailure made; nullopt for any other status.
std::optional<DataMessage> DataMessageOf(const Status& status);

}  // namespace torv
