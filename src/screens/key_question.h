// One-key questions on the message line, and how an answer reads.
#pragma once

#include <string_view>

#include "forms/message_line.h"
#include "platform/key.h"
#include "session/session.h"

namespace torv {

// Shows the question and waits for one key.
Key AskOneKey(Session& session, int column, std::string_view text,
              int last_column = kMessageLastColumn);
// The key's character upper-cased; 0 for an extended key, which answers as no character.
char AnswerLetter(Key key);
bool IsEsc(Key key);

}  // namespace torv
