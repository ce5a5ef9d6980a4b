/*
 * Turns a failure status into its message key, finds that key's row in a table and shows the
 * status's own text where the row says. The row is found by using the enum value as an index, so
 * the table's order has to follow the enum. A status that maps to no data message returns before
 * anything is drawn or a key is awaited.
 */
#include "screens/data_message_line.h"

#include <array>

#include "forms/message_line.h"
#include "platform/enum_indexed_table.h"

namespace torv {
namespace {

constexpr std::array<DataMessageLine, 15> kLines = {{
    // message, column, blank after key, silent at start-up
    {DataMessage::kNameUnableToOpen, 25, false, true},
    {DataMessage::kNameInvalid, 30, false, false},
    {DataMessage::kMiscUnableToOpen, 22, false, false},
    {DataMessage::kMiscInvalid, 30, true, false},
    {DataMessage::kMiscUnmatched, 25, false, false},
    {DataMessage::kIndexUnableToOpen, 23, false, false},
    {DataMessage::kIndexInvalid, 30, false, false},
    {DataMessage::kIndexUnmatched, 25, false, false},
    {DataMessage::kReferenceUnableToOpen, 24, false, true},
    {DataMessage::kReferenceInvalid, 24, true, false},
    {DataMessage::kReferenceUnmatched, 19, false, false},
    {DataMessage::kReferenceUnableToRead, 26, false, false},
    {DataMessage::kRelativeUnableToOpen, 25, false, false},
    {DataMessage::kRelativeInvalid, 27, false, false},
    {DataMessage::kRelativeUnmatched, 23, false, false},
}};

// A row out of place would lend its column and flags to another message, so the build stops
// instead.
static_assert(RowsInKeyOrder(kLines, &DataMessageLine::message),
              "the message lines stand in the order of DataMessage");

}  // namespace

const DataMessageLine& LineOf(DataMessage message) {
  // A value past the last row makes at() throw std::out_of_range.
  return kLines.at(static_cast<size_t>(message));
}

void ShowDataMessage(Session& session, const Status& failure, MessageMoment moment) {
  std::optional<DataMessage> message = DataMessageOf(failure);
  if (!message) return;  // every failure of the data files is one of their messages
  const DataMessageLine& line = LineOf(*message);
  if (line.silent_at_start_up && moment == MessageMoment::kAtStartUp) return;
  ShowMessageAndWait(session, line.column, failure.message());
  if (line.blank_after_key) BlankMessageLine(session);
}

}  // namespace torv
