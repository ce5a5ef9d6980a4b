// The print run's dialog on the program's own screen: questions and messages on the message line
// (row 25), answers from the keyboard.
#pragma once

#include "output/print_dialog.h"
#include "session/session.h"

namespace torv {

// Puts the print run's questions and messages on the screen of the session it is given; callers
// reach it through the PrintDialog interface.
class ScreenPrintDialog : public PrintDialog {
 public:
  explicit ScreenPrintDialog(Session& session) : session_(session) {}

  bool LabelsFromRelativeFile() override;
  void ShowProgress(const LineMessage& progress) override;
  void ShowDataFailure(DataMessage message) override;
  // SelectOutput takes nullopt as abandoning the choice, and asks again after a failed open unless
  // the screen was chosen.
  std::optional<OutputKind> AskDestination() override;
  // SelectOutput writes a typed name back into the slot that stored views, and leaves that slot
  // alone on nullopt.
  std::optional<std::string> AskReportFileName(std::string_view stored) override;
  void ShowOpenFailure(std::string_view output_name) override;
  bool AskToContinue(const LineMessage& question) override;
  void ShowRefusal(const LineMessage& refusal) override;
  std::optional<PageChoice> AskWhichPages() override;
  std::optional<bool> AskStartAtBeginning() override;
  std::optional<std::string> AskFirstPage(std::string_view shown) override;
  bool KeyPressed() override;
  PauseAnswer Pause(const PausePoint& where, const LineMessage& printing) override;
  bool RetryAfterWriteError(std::string_view output_name, const LineMessage& printing) override;
  void EndOfReport() override;

 private:
  // Borrowed, not owned: the session must outlive this dialog.
  Session& session_;
};

}  // namespace torv
