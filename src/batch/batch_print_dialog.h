// The print run's dialog for a run from a script: every question is answered from the command's
// arguments, nothing waits, and every failure is told on standard error as the program's own
// message text, after "torvridx: " and without the screen's columns. The same text is told once.
//
//   relationship source      --labels
//   destination, file name   never asked: --to (or the settings) gives the destination
//   page width, forms width  continue (lines cut to the forms are told as a warning); with
//                            --fit "N", and the question is the reason told
//   odd or even pages        --pages
//   start at the beginning   yes; with --from "N", and its page as the first page
//   a key while printing     none, so no pause; a wait for hand-fed sheets goes on at once
//   a write error            given up at once, told with the reason
//   a printer that stalls    waited for up to kPrinterGiveUpMs, then given up and told
#pragma once

#include <ostream>
#include <string>

#include "batch/batch_destination.h"
#include "batch/print_arguments.h"
#include "output/print_dialog.h"

namespace torv {

// How long a printer may take no output before a run from a script gives it up; a cron job must
// not hang on a stalled spooler, a slow one is waited for as long as it takes some output.
inline constexpr int kPrinterGiveUpMs = 60000;

class BatchPrintDialog : public PrintDialog {
 public:
  BatchPrintDialog(const PrintArguments& arguments, const Destination& destination,
                   std::ostream& err)
      : arguments_(arguments), destination_(destination), err_(err) {}

  bool LabelsFromRelativeFile() override;
  void ShowProgress(const LineMessage&) override {}
  void StartPrinting(const LineMessage&, bool) override {}
  void ShowDataFailure(const Status& failure) override;
  std::optional<OutputKind> AskDestination() override { return std::nullopt; }
  std::optional<std::string> AskReportFileName(std::string_view) override { return std::nullopt; }
  void ShowOpenFailure(std::string_view output_name, const Status& failure) override;
  bool AskToContinue(const LineMessage& question) override;
  void ShowRefusal(const LineMessage& refusal) override;
  // A warning, not a failure: the run goes on.
  void ShowLinesCut(int needed_columns, int forms_width) override;
  std::optional<PdfStyle> AskPdfStyle() override {
    return arguments_.style == PrintStyle::kBook ? PdfStyle::kBook : PdfStyle::kPages;
  }
  std::optional<PageChoice> AskWhichPages() override { return arguments_.pages; }
  std::optional<bool> AskStartAtBeginning() override { return !arguments_.from.has_value(); }
  std::optional<int16_t> AskFirstPage(int16_t) override;
  bool KeyPressed() override { return false; }
  PauseAnswer Pause(const PausePoint&, const LineMessage&) override { return PauseAnswer::kGoOn; }
  // The reason told is the failure as the stream gave it, which holds a spooler's own text.
  bool AskToRetryWrite(std::string_view output_name, const Status& failure,
                       const LineMessage&) override;
  bool KeepWaitingForPrinter(int waited_ms) override;
  void ShowPagePrinted(const LineMessage&, int16_t) override {}
  void ShowOldFileKept(std::string_view output_name) override;
  void EndOfReport(std::string_view) override {}

 private:
  void Tell(const std::string& text);
  // The text with the failure's reason after it, in brackets.
  static std::string WithReason(std::string text, const Status& failure);
  // The output's name as the messages give it: standard output for the screen.
  std::string OutputText(std::string_view output_name) const;

  const PrintArguments& arguments_;
  const Destination& destination_;
  std::ostream& err_;
  std::string told_;  // the last text told
};

}  // namespace torv
