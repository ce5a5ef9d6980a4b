#include "screens/write_error_prompt.h"

#include <algorithm>
#include <string>

#include "screens/key_question.h"

namespace torv {

bool AskAfterWriteError(Session& session, std::string_view output_name, std::string_view cause,
                        const LineMessage& printing) {
  const MessageText& m = message::kErrorWriting;
  std::string text =
      std::string(m.text) + std::string(output_name) + std::string(message::kEllipsis);
  Key key = AskOneKey(session, m.column, text);
  BlankMessageLine(session);
  if (!cause.empty()) {
    int column = std::max(1, 40 - static_cast<int>(cause.size()) / 2);
    ShowMessageAndWait(session, column, cause);
    BlankMessageLine(session);
  }
  if (IsEsc(key)) return false;
  ShowMessage(session, printing.column, printing.text);
  return true;
}

}  // namespace torv
