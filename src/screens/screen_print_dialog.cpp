#include "screens/screen_print_dialog.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "forms/message_line.h"
#include "platform/visible_text.h"
#include "screens/continue_question.h"
#include "screens/data_message_line.h"
#include "screens/destination_question.h"
#include "screens/pause_prompt.h"
#include "screens/print_range_questions.h"
#include "screens/write_error_prompt.h"
#include "session/number_text.h"
#include "session/text_fields.h"

namespace torv {

// Every key but "1", Esc included, chooses the REFERENCE file.
bool ScreenPrintDialog::LabelsFromRelativeFile() {
  const MessageText& question = message::kRelationshipSource;
  Key key = ShowMessageAndWait(session_, question.column, question.text);
  return !key.extended && key.code == '1';
}

namespace {

constexpr int kPrinterWaitShownAfterMs = 1000;
constexpr size_t kFirstPageWidth = 4;
constexpr int64_t kPageShownEveryMs = 100;

}  // namespace

ScreenPrintDialog::Clock ScreenPrintDialog::SteadyMilliseconds() {
  return [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };
}

// Every status reaches the terminal when it is written, not only at the next wait for a key.
void ScreenPrintDialog::ShowProgress(const LineMessage& progress) {
  ShowMessage(session_, progress.column, progress.text);
  session_.console.Refresh();
}

// A report on the screen starts on a blank screen, under the printing status.
void ScreenPrintDialog::StartPrinting(const LineMessage& printing, bool on_screen) {
  if (on_screen) session_.screen().Clear(session_.current_attr);
  ShowProgress(printing);
  if (on_screen) session_.screen().SetCursor(1, 1);
}

void ScreenPrintDialog::ShowDataFailure(const Status& failure) {
  ShowDataMessage(session_, failure, MessageMoment::kLater);
}

std::optional<OutputKind> ScreenPrintDialog::AskDestination() {
  return AskDestinationKind(session_);
}

std::optional<std::string> ScreenPrintDialog::AskReportFileName(std::string_view stored) {
  return EditReportFileName(session_, stored);
}

// The screen's message names the destination only.
void ScreenPrintDialog::ShowOpenFailure(std::string_view output_name, const Status&) {
  torv::ShowOpenFailure(session_, output_name);
}

bool ScreenPrintDialog::AskToContinue(const LineMessage& question) {
  return torv::AskToContinue(session_, question);
}

void ScreenPrintDialog::ShowRefusal(const LineMessage& refusal) {
  torv::ShowRefusal(session_, refusal);
}

std::optional<PdfStyle> ScreenPrintDialog::AskPdfStyle() { return torv::AskPdfStyle(session_); }

std::optional<PageChoice> ScreenPrintDialog::AskWhichPages() {
  return torv::AskWhichPages(session_);
}

std::optional<bool> ScreenPrintDialog::AskStartAtBeginning() {
  return torv::AskStartAtBeginning(session_);
}

// A page number of five characters shows only its last four; left as shown, it stays whole.
std::optional<int16_t> ScreenPrintDialog::AskFirstPage(int16_t current) {
  std::string shown = RightAligned(IntText(current), kFirstPageWidth);
  std::optional<std::string> typed = EditFirstPage(session_, shown);
  if (!typed) return std::nullopt;
  if (*typed == shown) return current;
  return static_cast<int16_t>(RoundHalfEven(NumberValue(*typed)));
}

bool ScreenPrintDialog::KeyPressed() { return session_.console.PollKey().has_value(); }

PauseAnswer ScreenPrintDialog::Pause(const PausePoint& where, const LineMessage& printing) {
  return AskWhereWaiting(session_, where, printing);
}

bool ScreenPrintDialog::AskToRetryWrite(std::string_view output_name, const Status& failure,
                                        const LineMessage& printing) {
  return AskAfterWriteError(session_, output_name, failure.cause(), printing);
}

void ScreenPrintDialog::ShowOldFileKept(std::string_view) {
  const MessageText& kept = message::kOldFileKept;
  ShowMessageAndWait(session_, kept.column,
                     std::string(kept.text) + std::string(message::kEllipsis));
  BlankMessageLine(session_);
}

bool ScreenPrintDialog::KeepWaitingForPrinter(int waited_ms) {
  if (waited_ms >= kPrinterWaitShownAfterMs) {
    const MessageText& waiting = message::kWaitingForPrinter;
    ShowMessage(session_, waiting.column, waiting.text);
    session_.console.Refresh();
  }
  std::optional<Key> key = session_.console.PollKey();
  return !(key && *key == keys::Char(keys::kEsc));
}

// The page after the printing status, no more often than ten times a second so that a fast print
// is not slowed; it ends before column 72, where a pause's message stops blanking the line.
void ScreenPrintDialog::ShowPagePrinted(const LineMessage& printing, int16_t page) {
  int64_t now = clock_();
  if (page_shown_at_ >= 0 && now - page_shown_at_ < kPageShownEveryMs) return;
  page_shown_at_ = now;
  std::string text =
      printing.text + std::string(message::kPageOfStatus) + std::to_string(page);
  ShowMessage(session_, printing.column, text, message::kWaitingAtPageLastColumn);
  session_.console.Refresh();
}

// A receipt follows "END of REPORT..." on the message line, which then starts further left when
// the two do not fit from its column on.
void ScreenPrintDialog::EndOfReport(std::string_view receipt) {
  const MessageText& end = message::kEndOfReport;
  if (receipt.empty()) {
    ShowMessageAndWait(session_, end.column, end.text);
    BlankMessageLine(session_, end.column, message::kEndOfReportLastColumn);
    return;
  }
  std::string text = std::string(end.text) + " " + VisibleText(receipt);
  text.resize(std::min<size_t>(text.size(), kMessageLastColumn));
  int column = std::min(end.column, kMessageLastColumn + 1 - static_cast<int>(text.size()));
  ShowMessageAndWait(session_, column, text);
  BlankMessageLine(session_, column, column + static_cast<int>(text.size()) - 1);
}

}  // namespace torv
