/*
 * Both functions ask through AskOneKey; only AskToContinue looks at the key that comes back.
 */
#include "screens/continue_question.h"

#include "screens/key_question.h"

namespace torv {

bool AskToContinue(Session& session, const LineMessage& question) {
  Key key = AskOneKey(session, question.column, question.text);
  // An extended key reads as 0, so it goes on like any other.
  return !IsEsc(key) && AnswerLetter(key) != 'N';
}

void ShowRefusal(Session& session, const LineMessage& refusal) {
  session.Beep();
  AskOneKey(session, refusal.column, refusal.text);
}

}  // namespace torv
