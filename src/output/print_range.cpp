#include <string>

#include "forms/field_editor.h"
#include "forms/form_table.h"
#include "output/key_question.h"
#include "output/output_messages.h"
#include "output/page_layout.h"
#include "session/number_text.h"
#include "session/text_fields.h"

namespace torv {
namespace {

inline constexpr int kFirstPageLeft = 51;
inline constexpr int kFirstPageRight = 54;

bool AskOddOrEven(PrintJob& job) {
  job.page.OddPagesOnly = false;
  job.page.EvenPagesOnly = false;
  if (job.options.OMG == 0) return true;  // same margins on every page: no reason to split
  Key key = AskOneKey(job.session, message::kPrintRange.column, message::kPrintRange.text);
  if (IsEsc(key)) return false;
  job.page.OddPagesOnly = AnswerLetter(key) == '2';
  job.page.EvenPagesOnly = AnswerLetter(key) == '3';
  return true;
}

bool AskFirstPage(PrintJob& job) {
  Session& session = job.session;
  ShowMessage(session, message::kFirstPage.column, message::kFirstPage.text);
  session.SetRole(role::kNumericField);
  std::string shown =
      RightAligned(IntText(job.page.FirstPageToPrint), kFirstPageRight - kFirstPageLeft + 1);
  session.Write(kMessageRow, kFirstPageLeft, shown);
  EditResult edit = EditLine(session, kMessageRow, kFirstPageLeft, kFirstPageRight);
  session.LastKeyCode = static_cast<int16_t>(edit.key.code);  // printing reads it as abandoned
  std::string typed = ReadFieldText(session, edit.field);
  session.SetRole(role::kPlain);
  // Esc leaves the number as it was; LastKeyCode 27 then stops the index loop at its start.
  if (IsEsc(edit.key)) return true;
  // A page number of five characters shows only its last four; left as shown, it stays whole.
  if (typed == shown) return true;
  job.page.FirstPageToPrint = static_cast<int16_t>(RoundHalfEven(NumberValue(typed)));
  return true;
}

}  // namespace

bool AskPrintRange(PrintJob& job) {
  if (!AskOddOrEven(job)) return false;
  Key key =
      AskOneKey(job.session, message::kStartAtBeginning.column, message::kStartAtBeginning.text);
  if (IsEsc(key)) return false;
  if (AnswerLetter(key) != 'N') {
    job.page.FirstPageToPrint = 0;
    return true;
  }
  return AskFirstPage(job);
}

}  // namespace torv
