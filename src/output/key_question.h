// One-key questions on the message line: the answer's code becomes LastKeyCode (the scan code for
// an extended key), as every answer of the program does.
#pragma once

#include <string_view>

#include "forms/message_line.h"
#include "platform/key.h"
#include "session/session.h"

namespace torv {

Key AskOneKey(Session& session, int column, std::string_view text,
              int last_column = kMessageLastColumn);
// The key's character upper-cased; 0 for an extended key, which answers as no character.
char AnswerLetter(Key key);
bool IsEsc(Key key);

}  // namespace torv
