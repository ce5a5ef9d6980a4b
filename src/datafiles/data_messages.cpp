#include "datafiles/data_messages.h"

#include <iterator>

#include "platform/visible_text.h"
#include "session/text_fields.h"

namespace torv {
namespace {

constexpr int kNoName = -1;

constexpr DataMessageSpec kMessages[] = {
    // message, column, text, name slot, after, blank after key, silent at start-up, file
    {DataMessage::kNameUnableToOpen, 25, "Unable to open file ", slot::kNameFile, "...", false,
     true, slot::kNameFile},
    {DataMessage::kNameInvalid, 30, "Invalid NAME File...", kNoName, "", false, false,
     slot::kNameFile},
    {DataMessage::kMiscUnableToOpen, 22, "Unable to open file ", slot::kMiscFile, "...", false,
     false, slot::kMiscFile},
    {DataMessage::kMiscInvalid, 30, "Invalid MISC File...", kNoName, "", true, false,
     slot::kMiscFile},
    {DataMessage::kMiscUnmatched, 25, "Unmatched NAME & MISC Files...", kNoName, "", false, false,
     slot::kMiscFile},
    {DataMessage::kIndexUnableToOpen, 23, "Unable to Open File ", slot::kIndexFile, "...", false,
     false, slot::kIndexFile},
    {DataMessage::kIndexInvalid, 30, "Invalid INDEX File...", kNoName, "", false, false,
     slot::kIndexFile},
    {DataMessage::kIndexUnmatched, 25, "Unmatched NAME & INDEX Files...", kNoName, "", false, false,
     slot::kIndexFile},
    {DataMessage::kReferenceUnableToOpen, 24, "Unable to Open REFERENCE File...", kNoName, "",
     false, true, slot::kReferenceFile},
    {DataMessage::kReferenceInvalid, 24, "Invalid Report REFERENCE File...", kNoName, "", true,
     false, slot::kReferenceFile},
    {DataMessage::kReferenceUnmatched, 19, "Unmatched NAME & Report REFERENCE Files...", kNoName,
     "", false, false, slot::kReferenceFile},
    {DataMessage::kReferenceUnableToRead, 26, "Unable to Open ", slot::kReferenceFile, "...", false,
     false, slot::kReferenceFile},
    {DataMessage::kRelativeUnableToOpen, 25, "Unable to Open RELATIVE File...", kNoName, "", false,
     false, slot::kRelativeFile},
    {DataMessage::kRelativeInvalid, 27, "Invalid RELATIVE File...", kNoName, "", false, false,
     slot::kRelativeFile},
    {DataMessage::kRelativeUnmatched, 23, "Unmatched NAME & RELATIVE Files...", kNoName, "", false,
     false, slot::kRelativeFile},
};

// DataMessageOf counts on one row per enumerator, in their order.
static_assert(std::size(kMessages) == static_cast<size_t>(DataMessage::kRelativeUnmatched) + 1);

// The reason names the file when the message does not and the reason does not either: the
// message line has no room for it, standard error has.
std::string ReasonNamingTheFile(const SuiteState& suite, const DataMessageSpec& spec,
                                const std::string& reason) {
  if (spec.name_slot != kNoName || spec.file_slot < 0 ||
      static_cast<size_t>(spec.file_slot) >= suite.FileNames.size()) {
    return reason;
  }
  std::string file = VisibleText(TrimmedName(suite.FileNames[spec.file_slot]));
  if (file.empty() || reason.find(file) != std::string::npos) return reason;
  return reason.empty() ? file : file + ": " + reason;
}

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
  return Status::Retold(cause, static_cast<int>(message) + 1, DataMessageText(suite, message))
      .WithCause(ReasonNamingTheFile(suite, SpecOf(message), cause.message()));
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
