/*
 * Shows a question, takes one key and classifies it.
 */
#include "screens/key_question.h"

#include "session/text_fields.h"

namespace torv {

Key AskOneKey(Session& session, int column, std::string_view text, int last_column) {
  return ShowMessageAndWait(session, column, text, last_column);
}

char AnswerLetter(Key key) {
  // An extended key's code is a scan code, which could equal a letter's code by chance.
  if (key.extended || key.code < 0 || key.code > 255) return 0;
  return UpperChar(static_cast<char>(key.code));
}

bool IsEsc(Key key) { return !key.extended && key.code == keys::kEsc; }

}  // namespace torv
