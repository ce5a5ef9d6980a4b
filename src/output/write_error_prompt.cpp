/*
 * Asks for one key after a failed write and turns it into retry or give up.
 */
#include "output/write_error_prompt.h"

#include <string>

#include "output/key_question.h"

namespace torv {

bool AskAfterWriteError(Session& session, std::string_view output_name,
                        const LineMessage& printing) {
  const MessageText& m = message::kErrorWriting;
  std::string text =
      std::string(m.text) + std::string(output_name) + std::string(message::kEllipsis);
  Key key = AskOneKey(session, m.column, text);
  // Blanked before the key is tested, so the error text goes on Esc too.
  BlankMessageLine(session);
  if (IsEsc(key)) return false;
  ShowMessage(session, printing.column, printing.text);
  return true;
}

}  // namespace torv
