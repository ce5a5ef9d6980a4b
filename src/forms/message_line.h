// The message line, row 25: blanked from column 1, a text from a given column, the rest blanked up
// to column 78 (or a nearer column for the messages that say so). Column 80, and column 79 of
// row 25, are never written. Drawn in role 1's colours, which stay set.
#pragma once

#include <string_view>

#include "platform/key.h"
#include "session/session.h"

namespace torv {

inline constexpr int kMessageRow = 25;
inline constexpr int kMessageLastColumn = 78;

void ShowMessage(Session& session, int column, std::string_view text,
                 int last_column = kMessageLastColumn);
void BlankMessageLine(Session& session, int first_column = 1, int last_column = kMessageLastColumn);
// ShowMessage, then wait for any key and return it.
Key ShowMessageAndWait(Session& session, int column, std::string_view text,
                       int last_column = kMessageLastColumn);

}  // namespace torv
