/*
 * Asks on the message line for the kind of destination and the report file's name, and reports a
 * destination that failed to open. Both questions return nullopt for Esc, which keeps giving up
 * distinct from an answer, even an empty name.
 */
#include "screens/destination_question.h"

#include "forms/field_editor.h"
#include "forms/form_table.h"
#include "output/output_messages.h"
#include "platform/visible_text.h"
#include "screens/key_question.h"
#include "session/text_fields.h"

namespace torv {
namespace {

// Both columns belong to the field, so it holds 58 - 45 + 1 = 14 characters.
constexpr int kReportFileLeft = 45;
constexpr int kReportFileRight = 58;

}  // namespace

std::optional<OutputKind> AskDestinationKind(Session& session) {
  Key key = AskOneKey(session, message::kSelectColumn, DestinationQuestionText());
  while (!IsEsc(key)) {
    if (const DestinationKind* kind = KindOfAnswer(AnswerLetter(key))) return kind->kind;
    // A wrong key only beeps and waits again; the question is not written a second time.
    session.Beep();
    key = session.console.WaitKey();
  }
  return std::nullopt;
}

std::optional<std::string> EditReportFileName(Session& session, std::string_view stored) {
  // The field is drawn over its whole width, whatever length the stored name has.
  std::string shown(kReportFileRight - kReportFileLeft + 1, ' ');
  LeftJustifyInto(shown, stored);
  ShowMessage(session, message::kReportFileName.column, message::kReportFileName.text);
  session.SetRole(role::kTextField);
  session.Write(kMessageRow, kReportFileLeft, shown);
  EditResult edit = EditLine(session, kMessageRow, kReportFileLeft, kReportFileRight);
  std::string typed = ReadFieldText(session, edit.field);
  // Set back before the Esc test, so that both ways out leave the plain role.
  session.SetRole(role::kPlain);
  if (IsEsc(edit.key)) return std::nullopt;
  return typed;
}

void ShowOpenFailure(Session& session, std::string_view output_name) {
  session.Beep();
  const MessageText& m = message::kUnableToOpen;
  ShowMessageAndWait(
      session, m.column,
      std::string(m.text) + VisibleText(output_name) + std::string(message::kEllipsis),
      message::kUnableToOpenLastColumn);
}

}  // namespace torv
