/*
 * Clears row 25 in the plain role's colours, then writes a text cut to the space it has, and can
 * wait for a key afterwards.
 */
#include "forms/message_line.h"

#include <algorithm>

namespace torv {

void BlankMessageLine(Session& session, int first_column, int last_column) {
  session.SetRole(role::kPlain);
  last_column = std::min(last_column, kMessageLastColumn);
  session.screen().Fill(kMessageRow, first_column, last_column, ' ', session.current_attr);
}

void ShowMessage(Session& session, int column, std::string_view text, int last_column) {
  BlankMessageLine(session, 1, last_column);
  // last_column limits the blanking only; the text may run to column 78, so nine characters fit
  // from column 70.
  int room = std::max(0, kMessageLastColumn - column + 1);
  std::string_view shown = text.substr(0, std::min<size_t>(text.size(), room));
  session.Write(kMessageRow, column, shown);
}

Key ShowMessageAndWait(Session& session, int column, std::string_view text, int last_column) {
  ShowMessage(session, column, text, last_column);
  return session.console.WaitKey();
}

}  // namespace torv
