/*
 * Carries the print run's questions and notices to the user through one session. Most methods only
 * pass their arguments on to a free function and return its answer unchanged, so an empty optional
 * reaches the caller as it came. The few that do more reduce a key to yes or no, or clear up after
 * a message.
 */
#include "output/screen_print_dialog.h"

#include "forms/message_line.h"
#include "output/continue_question.h"
#include "output/data_message_line.h"
#include "output/destination_question.h"
#include "output/pause_prompt.h"
#include "output/print_range_questions.h"
#include "output/write_error_prompt.h"

namespace torv {

// Every key but "1", Esc included, chooses the REFERENCE file.
bool ScreenPrintDialog::LabelsFromRelativeFile() {
  const MessageText& question = message::kRelationshipSource;
  Key key = ShowMessageAndWait(session_, question.column, question.text);
  // The extended flag is tested as well, so that an extended key whose code equals '1' does not
  // choose the RELATIVE file.
  return !key.extended && key.code == '1';
}

void ScreenPrintDialog::ShowProgress(const LineMessage& progress) {
  ShowMessage(session_, progress.column, progress.text);
}

void ScreenPrintDialog::ShowDataFailure(DataMessage message) { ShowDataMessage(session_, message); }

std::optional<OutputKind> ScreenPrintDialog::AskDestination() {
  return AskDestinationKind(session_);
}

std::optional<std::string> ScreenPrintDialog::AskReportFileName(std::string_view stored) {
  return EditReportFileName(session_, stored);
}

void ScreenPrintDialog::ShowOpenFailure(std::string_view output_name) {
  // Inside the class the plain name would find this member and hide the free function of the same
  // name; the torv:: prefix reaches the free one. The same holds for the other calls written with
  // it.
  torv::ShowOpenFailure(session_, output_name);
}

bool ScreenPrintDialog::AskToContinue(const LineMessage& question) {
  return torv::AskToContinue(session_, question);
}

void ScreenPrintDialog::ShowRefusal(const LineMessage& refusal) {
  torv::ShowRefusal(session_, refusal);
}

std::optional<PageChoice> ScreenPrintDialog::AskWhichPages() {
  return torv::AskWhichPages(session_);
}

std::optional<bool> ScreenPrintDialog::AskStartAtBeginning() {
  return torv::AskStartAtBeginning(session_);
}

std::optional<std::string> ScreenPrintDialog::AskFirstPage(std::string_view shown) {
  return EditFirstPage(session_, shown);
}

// Which key was polled is dropped; the caller learns only that there was one, and the answer at
// the pause is asked for separately.
bool ScreenPrintDialog::KeyPressed() { return session_.console.PollKey().has_value(); }

PauseAnswer ScreenPrintDialog::Pause(const PausePoint& where, const LineMessage& printing) {
  return AskWhereWaiting(session_, where, printing);
}

bool ScreenPrintDialog::RetryAfterWriteError(std::string_view output_name,
                                             const LineMessage& printing) {
  return AskAfterWriteError(session_, output_name, printing);
}

void ScreenPrintDialog::EndOfReport() {
  const MessageText& end = message::kEndOfReport;
  // The wait comes before the blanking, so the text stays until a key is pressed; which key it is
  // makes no difference.
  ShowMessageAndWait(session_, end.column, end.text);
  BlankMessageLine(session_, end.column, message::kEndOfReportLastColumn);
}

}  // namespace torv
