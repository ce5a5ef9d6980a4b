/*
 * Keeps the wording of the data-file failures in one table and turns a failure into a Status
 * carrying message, text and reason. DataFailureOn chooses between two messages by the cause's
 * code, DataFailure builds the Status, and DataMessageOf gets the message back from it. File names
 * are read from the suite state when the failure is made.
 */
#include "datafiles/data_messages.h"

#include <iterator>

#include "platform/visible_text.h"
#include "session/text_fields.h"

namespace torv {
namespace {

constexpr int kNoName = -1;

// The two slots serve different ends: the name slot puts a file name into the text, while the file
// slot says which file is meant even when the text names none.
constexpr DataMessageSpec kMessages[] = {
    // message, text, name slot, after, file
    {DataMessage::kNameUnableToOpen, "Unable to open file ", slot::kNameFile, "...",
     slot::kNameFile},
    {DataMessage::kNameInvalid, "Invalid NAME File...", kNoName, "", slot::kNameFile},
    {DataMessage::kMiscUnableToOpen, "Unable to open file ", slot::kMiscFile, "...",
     slot::kMiscFile},
    {DataMessage::kMiscInvalid, "Invalid MISC File...", kNoName, "", slot::kMiscFile},
    {DataMessage::kMiscUnmatched, "Unmatched NAME & MISC Files...", kNoName, "", slot::kMiscFile},
    {DataMessage::kIndexUnableToOpen, "Unable to Open File ", slot::kIndexFile, "...",
     slot::kIndexFile},
    {DataMessage::kIndexInvalid, "Invalid INDEX File...", kNoName, "", slot::kIndexFile},
    {DataMessage::kIndexUnmatched, "Unmatched NAME & INDEX Files...", kNoName, "",
     slot::kIndexFile},
    {DataMessage::kReferenceUnableToOpen, "Unable to Open REFERENCE File...", kNoName, "",
     slot::kReferenceFile},
    {DataMessage::kReferenceInvalid, "Invalid Report REFERENCE File...", kNoName, "",
     slot::kReferenceFile},
    {DataMessage::kReferenceUnmatched, "Unmatched NAME & Report REFERENCE Files...", kNoName, "",
     slot::kReferenceFile},
    {DataMessage::kReferenceUnableToRead, "Unable to Open ", slot::kReferenceFile, "...",
     slot::kReferenceFile},
    {DataMessage::kRelativeUnableToOpen, "Unable to Open RELATIVE File...", kNoName, "",
     slot::kRelativeFile},
    {DataMessage::kRelativeInvalid, "Invalid RELATIVE File...", kNoName, "", slot::kRelativeFile},
    {DataMessage::kRelativeUnmatched, "Unmatched NAME & RELATIVE Files...", kNoName, "",
     slot::kRelativeFile},
};

// DataMessageOf counts on one row per enumerator, in their order.
static_assert(std::size(kMessages) == static_cast<size_t>(DataMessage::kRelativeUnmatched) + 1);

// The reason names the file when the message does not and the reason does not either: the
// message line has no room for it, standard error has.
std::string ReasonNamingTheFile(const SuiteState& suite, const DataMessageSpec& row,
                                const std::string& reason) {
  // The reason stays as it is when the text already has a name slot, or when the file slot lies
  // outside the stored names.
  if (row.name_slot != kNoName || row.file_slot < 0 ||
      static_cast<size_t>(row.file_slot) >= suite.FileNames.size()) {
    return reason;
  }
  std::string file = VisibleText(TrimmedName(suite.FileNames[row.file_slot]));
  // For a file TEST.DAT, the reason "read failed" becomes "TEST.DAT: read failed", an empty reason
  // becomes "TEST.DAT", and a reason that already contains the name is kept.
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
    // A slot beyond the stored names adds an empty name, which leaves "Unable to open file ..." as
    // the text. The name is not trimmed here, unlike in the reason.
    bool stored = static_cast<size_t>(entry.name_slot) < suite.FileNames.size();
    text += (stored ? VisibleText(suite.FileNames[entry.name_slot]) : std::string()) + entry.after;
  }
  return text;
}

Status DataFailure(const SuiteState& suite, DataMessage message, const Status& cause) {
  return Status::Retold(cause, message, DataMessageText(suite, message))
      .WithCause(ReasonNamingTheFile(suite, SpecOf(message), cause.message()));
}

Status DataFailureOn(const SuiteState& suite, const Status& cause, DataMessage open_failure,
                     DataMessage invalid) {
  // Only the Invalid code selects the invalid-file message. With the MISC pair, an Invalid cause
  // gives "Invalid MISC File..." and an IoError gives the open failure.
  return DataFailure(suite, cause.code() == Status::Code::kInvalid ? invalid : open_failure, cause);
}

std::optional<DataMessage> DataMessageOf(const Status& status) {
  std::optional<DataMessage> message = status.message_id().As<DataMessage>();
  if (status.ok() || !message) return std::nullopt;
  size_t index = static_cast<size_t>(*message);
  // Guards later use as a row: the table has fifteen rows, so values 0 to 14 pass.
  if (index >= std::size(kMessages)) return std::nullopt;
  return message;
}

}  // namespace torv
