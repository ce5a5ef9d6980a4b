/*
 * Holds a print job until a key is pressed: the question shows how far the job has got, the key
 * can ask for another pause at the next page, and the cursor returns to where it was.
 */
#include <string>

#include "output/key_question.h"
#include "output/output_messages.h"
#include "output/page_layout.h"
#include "session/number_text.h"

namespace torv {
namespace {

Key AskWhereWaiting(PrintJob& job) {
  const PageState& page = job.page;
  // A negative line means that no page is begun, so only the page number is shown and no line
  // number.
  if (page.LineOnPage < 0) {
    const MessageText& m = message::kWaitingAtTop;
    std::string text =
        std::string(m.text) + MessageNumber(page.PageNumber) + std::string(message::kEllipsis);
    return AskOneKey(job.session, m.column, text);
  }
  const MessageText& m = message::kWaitingAtPage;
  std::string text = std::string(m.text) + MessageNumber(page.PageNumber) +
                     std::string(message::kLine) + MessageNumber(page.LineOnPage) +
                     std::string(message::kEllipsis);
  return AskOneKey(job.session, m.column, text, message::kWaitingAtPageLastColumn);
}

}  // namespace

void PauseOutput(PrintJob& job) {
  Screen& screen = job.session.screen();
  // Taken before anything is shown and put back on both paths, also when the job was already given
  // up and no question is asked.
  int row = screen.CursorRow();
  int column = screen.CursorColumn();
  if (!job.Abandoned()) {
    Key key = AskWhereWaiting(job);
    if (key == keys::Scan(keys::kPgDn)) job.page.PauseAtNextPage = true;
    if (IsEsc(key)) {
      BlankMessageLine(job.session);
    } else {
      ShowPrintingStatus(job);
    }
  }
  screen.SetCursor(row, column);
}

}  // namespace torv
