// The print run's dialog on the program's own screen: questions and messages on the message line
// (row 25), answers from the keyboard.
#pragma once

#include <cstdint>
#include <functional>

#include "output/print_dialog.h"
#include "session/session.h"

namespace torv {

// Answers the print run's calls on one Session, mostly by passing them on to the free functions
// that ask each question. The session is held by reference and must outlive the dialog. The only
// state of its own is the clock and the time a page number was last shown, which ShowPagePrinted
// uses to drop updates that come too soon.
class ScreenPrintDialog : public PrintDialog {
 public:
  // The clock, in milliseconds, paces the page shown while printing.
  using Clock = std::function<int64_t()>;
  explicit ScreenPrintDialog(Session& session, Clock clock = SteadyMilliseconds())
      : session_(session), clock_(std::move(clock)) {}

  // Static because it is the constructor's default argument, needed before an object exists. A
  // steady clock never runs backwards, so setting the system time cannot upset the pacing.
  static Clock SteadyMilliseconds();

  bool LabelsFromRelativeFile() override;
  void ShowProgress(const LineMessage& progress) override;
  void StartPrinting(const LineMessage& printing, bool on_screen) override;
  void ShowDataFailure(const Status& failure) override;
  std::optional<OutputKind> AskDestination() override;
  std::optional<std::string> AskReportFileName(std::string_view stored) override;
  void ShowOpenFailure(std::string_view output_name, const Status& failure) override;
  bool AskToContinue(const LineMessage& question) override;
  void ShowRefusal(const LineMessage& refusal) override;
  std::optional<PdfStyle> AskPdfStyle() override;
  std::optional<PageChoice> AskWhichPages() override;
  std::optional<bool> AskStartAtBeginning() override;
  std::optional<int16_t> AskFirstPage(int16_t current) override;
  bool KeyPressed() override;
  PauseAnswer Pause(const PausePoint& where, const LineMessage& printing) override;
  bool AskToRetryWrite(std::string_view output_name, const Status& failure,
                       const LineMessage& printing) override;
  void ShowOldFileKept(std::string_view output_name) override;
  bool KeepWaitingForPrinter(int waited_ms) override;
  void ShowPagePrinted(const LineMessage& printing, int16_t page) override;
  // The text is cut to kMessageLastColumn characters first, so the start column worked out from
  // its length is never below 1.
  void EndOfReport(std::string_view receipt) override;

 private:
  Session& session_;
  Clock clock_;
  // Negative until a page has been shown, so the first one is not held back. After one at 5000 ms,
  // a page at 5060 is skipped and one at 5100 is shown.
  int64_t page_shown_at_ = -1;
};

}  // namespace torv
