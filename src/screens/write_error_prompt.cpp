/*
 * Asks for one key after a failed write and turns it into a retry or an end, showing the failure's
 * cause in between if there is one.
 */
#include "screens/write_error_prompt.h"

#include <algorithm>
#include <string>

#include "platform/visible_text.h"
#include "screens/key_question.h"

namespace torv {

bool AskAfterWriteError(Session& session, std::string_view output_name, std::string_view cause,
                        const LineMessage& printing) {
  const MessageText& m = message::kErrorWriting;
  std::string text =
      std::string(m.text) + VisibleText(output_name) + std::string(message::kEllipsis);
  Key key = AskOneKey(session, m.column, text);
  BlankMessageLine(session);
  if (!cause.empty()) {
    std::string said = VisibleText(cause);
    // Half the length is taken off column 40: 20 characters start at 30, while 90 would give -5
    // and start at 1.
    int column = std::max(1, 40 - static_cast<int>(said.size()) / 2);
    ShowMessageAndWait(session, column, said);
    BlankMessageLine(session);
  }
  // The key tested is the one from the first prompt; the key that dismisses the cause decides
  // nothing.
  if (IsEsc(key)) return false;
  ShowMessage(session, printing.column, printing.text);
  return true;
}

}  // namespace torv
