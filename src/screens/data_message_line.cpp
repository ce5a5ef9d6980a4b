#include "screens/data_message_line.h"

#include "forms/message_line.h"

namespace torv {

void ShowDataMessage(Session& session, const Status& failure) {
  std::optional<DataMessage> message = DataMessageOf(failure);
  if (!message) return;  // every failure of the data files is one of their messages
  const DataMessageSpec& spec = SpecOf(*message);
  if (spec.silent_at_start_up && session.LastFunctionKey == 0) return;
  ShowMessageAndWait(session, spec.column, failure.message());
  if (spec.blank_after_key) BlankMessageLine(session);
}

}  // namespace torv
