#include "datafiles/data_messages.h"

#include <iterator>

#include "platform/visible_text.h"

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

// DataMessageOf counts on one row per enumerator, in their order.
static_assert(std::size(kMessages) == static_cast<size_t>(DataMessage::kRelativeUnmatched) + 1);

}  // namespace

const DataMessageSpec& SpecOf(DataMessage message) {
  for (const DataMessageSpec& entry : kMessages) {
    if (entry.message == message) return entry;
  }
  return kMessages[0];  // every enumerator has a row above
}

std::string DataMessageText(const SuiteState& suite, DataMessage message) {
  const DataMessageSpec& entry = SpecOf(message);
  std::string text = entry.text;
  if (entry.name_slot != kNoName) {
    bool stored = static_cast<size_t>(entry.name_slot) < suite.FileNames.size();
    text += (stored ? VisibleText(suite.FileNames[entry.name_slot]) : std::string()) + entry.after;
  }
  return text;
}

Status DataFailure(const SuiteState& suite, DataMessage message, const Status& cause) {
  return Status::Retold(cause, static_cast<int>(message) + 1, DataMessageText(suite, message));
}

Status DataFailureOn(const SuiteState& suite, const Status& cause, DataMessage open_failure,
                     DataMessage invalid) {
  return DataFailure(suite, cause.code() == Status::Code::kInvalid ? invalid : open_failure, cause);
}

std::optional<DataMessage> DataMessageOf(const Status& status) {
  int id = status.message_id();
  if (status.ok() || id < 1 || id > static_cast<int>(std::size(kMessages))) return std::nullopt;
  return static_cast<DataMessage>(id - 1);
}

}  // namespace torv
