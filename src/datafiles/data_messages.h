// What a data-file check or reader found wrong, as the message that tells the user. Each message
// has its column on the message line (row 25), its text (some with the file's stored name
// inside), whether the line is blanked again after the acknowledging key, and whether it stays
// silent at start-up, before the first function key. The readers only return the message; the
// task that called them shows it, or prints it.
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
  int column;
  const char* text;   // before the file name, or the whole text
  int name_slot;      // FileNames slot of the name put after text; -1 for none
  const char* after;  // after the file name
  bool blank_after_key;
  bool silent_at_start_up;
};

const DataMessageSpec& SpecOf(DataMessage message);
// The text as shown, with the file name as stored in the block.
std::string DataMessageText(const SuiteState& suite, DataMessage message);

// The outcome of a check or a read: ok, or the message of what went wrong.
class DataStatus {
 public:
  DataStatus() = default;
  static DataStatus Ok() { return DataStatus(); }
  static DataStatus Fail(DataMessage message) { return DataStatus(message); }
  // The invalid-file message for a record outside the file (an Invalid status), the open-failure
  // message for every other failure.
  static DataStatus FailOn(const Status& status, DataMessage open_failure, DataMessage invalid) {
    return Fail(status.code() == Status::Code::kInvalid ? invalid : open_failure);
  }

  bool ok() const { return !message_.has_value(); }
  // Only for a status that is not ok.
  DataMessage message() const { return *message_; }

 private:
  explicit DataStatus(DataMessage message) : message_(message) {}

  std::optional<DataMessage> message_;
};

}  // namespace torv
