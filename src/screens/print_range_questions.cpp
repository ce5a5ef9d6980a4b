/*
 * Each question here is asked on the message line, and Esc comes back as nullopt, so the caller
 * can tell giving up from an answer. Three of them take one key through AskOneKey and map it to a
 * result; the fourth edits text in a field and returns it unparsed, leaving the number to
 * ScreenPrintDialog::AskFirstPage.
 */
#include "screens/print_range_questions.h"

#include "forms/field_editor.h"
#include "forms/form_table.h"
#include "output/output_messages.h"
#include "screens/key_question.h"

namespace torv {
namespace {

// Both columns belong to the field: 54 - 51 + 1 = 4 cells, the width to which AskFirstPage
// right-aligns its number, so the two must change together.
constexpr int kFirstPageLeft = 51;
constexpr int kFirstPageRight = 54;

}  // namespace

std::optional<PdfStyle> AskPdfStyle(Session& session) {
  Key key = AskOneKey(session, message::kPdfStyle.column, message::kPdfStyle.text);
  if (IsEsc(key)) return std::nullopt;
  return AnswerLetter(key) == '2' ? PdfStyle::kBook : PdfStyle::kPages;
}

std::optional<PageChoice> AskWhichPages(Session& session) {
  Key key = AskOneKey(session, message::kPrintRange.column, message::kPrintRange.text);
  if (IsEsc(key)) return std::nullopt;
  switch (AnswerLetter(key)) {
    case '2':
      return PageChoice::kOddOnly;
    case '3':
      return PageChoice::kEvenOnly;
    default:
      return PageChoice::kAll;
  }
}

std::optional<bool> AskStartAtBeginning(Session& session) {
  Key key = AskOneKey(session, message::kStartAtBeginning.column, message::kStartAtBeginning.text);
  if (IsEsc(key)) return std::nullopt;
  return AnswerLetter(key) != 'N';
}

std::optional<std::string> EditFirstPage(Session& session, std::string_view shown) {
  ShowMessage(session, message::kFirstPage.column, message::kFirstPage.text);
  session.SetRole(role::kNumericField);
  session.Write(kMessageRow, kFirstPageLeft, shown);
  EditResult edit = EditLine(session, kMessageRow, kFirstPageLeft, kFirstPageRight);
  std::string typed = ReadFieldText(session, edit.field);
  // Set back before the Esc test, so that both ways out leave the plain role.
  session.SetRole(role::kPlain);
  if (IsEsc(edit.key)) return std::nullopt;
  return typed;
}

}  // namespace torv
