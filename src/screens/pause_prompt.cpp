/*
 * Asks on the message line how a paused print goes on and turns the key into a PauseAnswer. Esc
 * gives up, PgDn goes on up to the next page, and any other key just goes on.
 */
#include "screens/pause_prompt.h"

#include <string>

#include "screens/key_question.h"
#include "session/number_text.h"

namespace torv {
namespace {

Key AskWaiting(Session& session, const PausePoint& where) {
  if (where.line < 0) {
    const MessageText& m = message::kWaitingAtTop;
    std::string text =
        std::string(m.text) + MessageNumber(where.page) + std::string(message::kEllipsis);
    return AskOneKey(session, m.column, text);
  }
  const MessageText& m = message::kWaitingAtPage;
  std::string text = std::string(m.text) + MessageNumber(where.page) + std::string(message::kLine) +
                     MessageNumber(where.line) + std::string(message::kEllipsis);
  return AskOneKey(session, m.column, text, message::kWaitingAtPageLastColumn);
}

}  // namespace

PauseAnswer AskWhereWaiting(Session& session, const PausePoint& where,
                            const LineMessage& printing) {
  Screen& screen = session.screen();
  // Taken before the question is written and put back after both outcomes, so that output on the
  // screen resumes at the cell where it paused.
  int row = screen.CursorRow();
  int column = screen.CursorColumn();
  Key key = AskWaiting(session, where);
  PauseAnswer answer = PauseAnswer::kGoOn;
  if (IsEsc(key)) {
    BlankMessageLine(session);
    answer = PauseAnswer::kGiveUp;
  } else {
    ShowMessage(session, printing.column, printing.text);
    if (key == keys::Scan(keys::kPgDn)) answer = PauseAnswer::kGoOnAndStopAtNextPage;
  }
  screen.SetCursor(row, column);
  return answer;
}

}  // namespace torv
