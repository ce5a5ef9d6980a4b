#include "screens/data_message_line.h"

#include "forms/message_line.h"

namespace torv {

void ShowDataMessage(Session& session, DataMessage message) {
  const DataMessageSpec& spec = SpecOf(message);
  if (spec.silent_at_start_up && session.LastFunctionKey == 0) return;
  ShowMessageAndWait(session, spec.column, DataMessageText(session.suite, message));
  if (spec.blank_after_key) BlankMessageLine(session);
}

}  // namespace torv
