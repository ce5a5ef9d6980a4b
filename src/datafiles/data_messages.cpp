#include "datafiles/data_messages.h"

#include "forms/message_line.h"

namespace torv {
namespace {

constexpr int kNoName = -1;

constexpr DataMessageSpec kMessages[] = {
    // message, column, text, name slot, after, blank after key, silent at start-up
    {DataMessage::kNameUnableToOpen, 25, "Unable to open file ", slot::kNameFile, "...", false,
     true},
    {DataMessage::kNameInvalid, 30, "Invalid NAME File...", kNoName, "", false, false},
    {DataMessage::kMiscUnableToOpen, 22, "Unable to open file ", slot::kMiscFile, "...", false,
     false},
    {DataMessage::kMiscInvalid, 30, "Invalid MISC File...", kNoName, "", true, false},
    {DataMessage::kMiscUnmatched, 25, "Unmatched NAME & MISC Files...", kNoName, "", false, false},
    {DataMessage::kIndexUnableToOpen, 23, "Unable to Open File ", slot::kIndexFile, "...", false,
     false},
    {DataMessage::kIndexInvalid, 30, "Invalid INDEX File...", kNoName, "", false, false},
    {DataMessage::kIndexUnmatched, 25, "Unmatched NAME & INDEX Files...", kNoName, "", false,
     false},
    {DataMessage::kReferenceUnableToOpen, 24, "Unable to Open REFERENCE File...", kNoName, "",
     false, true},
    {DataMessage::kReferenceInvalid, 24, "Invalid Report REFERENCE File...", kNoName, "", true,
     false},
    {DataMessage::kReferenceUnmatched, 19, "Unmatched NAME & Report REFERENCE Files...", kNoName,
     "", false, false},
    {DataMessage::kReferenceUnableToRead, 26, "Unable to Open ", slot::kReferenceFile, "...", false,
     false},
    {DataMessage::kRelativeUnableToOpen, 25, "Unable to Open RELATIVE File...", kNoName, "", false,
     false},
    {DataMessage::kRelativeInvalid, 27, "Invalid RELATIVE File...", kNoName, "", false, false},
    {DataMessage::kRelativeUnmatched, 23, "Unmatched NAME & RELATIVE Files...", kNoName, "", false,
     false},
};

}  // namespace

const DataMessageSpec& SpecOf(DataMessage message) {
  for (const DataMessageSpec& entry : kMessages) {
    if (entry.message == message) return entry;
  }
  return kMessages[0];  // every enumerator has a row above
}

std::string DataMessageText(const Session& session, DataMessage message) {
  const DataMessageSpec& entry = SpecOf(message);
  std::string text = entry.text;
  if (entry.name_slot != kNoName)
    text += std::string(session.FileName(entry.name_slot)) + entry.after;
  return text;
}

bool Fail(Session& session, DataMessage message) {
  const DataMessageSpec& entry = SpecOf(message);
  if (entry.silent_at_start_up && session.LastFunctionKey == 0) return false;
  ShowMessageAndWait(session, entry.column, DataMessageText(session, message));
  if (entry.blank_after_key) BlankMessageLine(session);
  return false;
}

bool FailOn(Session& session, const Status& status, DataMessage open_failure, DataMessage invalid) {
  return Fail(session, status.code() == Status::Code::kInvalid ? invalid : open_failure);
}

}  // namespace torv
