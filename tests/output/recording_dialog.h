// A print dialog for the engine's tests: it answers from what the test sets and keeps what the
// engine asked and told, one line each, so that a test checks what the engine did rather than
// where the screen shows it (the screen dialog's own tests check that).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "output/print_dialog.h"

namespace torv::testing {

class RecordingDialog : public PrintDialog {
 public:
  // What was asked and told, in order: "open failure: LPT1: (off line)", "write error: ...".
  std::vector<std::string> said;
  // The answers to the destination question, in order; cancelled once used up.
  std::deque<OutputKind> destinations;
  // The report file name typed, or nullopt for Esc.
  std::optional<std::string> report_file_name = "INDEX.TXT";
  // The answers to the write-error prompt, in order; given up once used up.
  std::deque<bool> retries;
  bool goes_on = true;  // the answer to every question whose "N" gives up

  bool LabelsFromRelativeFile() override { return false; }
  void ShowProgress(const LineMessage&) override {}
  void StartPrinting(const LineMessage&, bool on_screen) override {
    said.push_back(on_screen ? "printing on the screen" : "printing");
  }
  void ShowDataFailure(const Status& failure) override {
    said.push_back("data failure: " + failure.message());
  }
  std::optional<OutputKind> AskDestination() override {
    said.push_back("destination?");
    if (destinations.empty()) return std::nullopt;
    OutputKind kind = destinations.front();
    destinations.pop_front();
    return kind;
  }
  std::optional<PdfStyle> AskPdfStyle() override {
    said.push_back("pdf style?");
    return PdfStyle::kPages;
  }
  std::optional<std::string> AskReportFileName(std::string_view stored) override {
    said.push_back("report file name? " + std::string(stored));
    return report_file_name;
  }
  void ShowOpenFailure(std::string_view output_name, const Status& failure) override {
    said.push_back("open failure: " + std::string(output_name) + " (" + failure.message() + ")");
  }
  bool AskToContinue(const LineMessage& question) override {
    said.push_back("continue? " + question.text);
    return goes_on;
  }
  void ShowRefusal(const LineMessage& refusal) override {
    said.push_back("refused: " + refusal.text);
  }
  std::optional<PageChoice> AskWhichPages() override { return PageChoice::kAll; }
  std::optional<bool> AskStartAtBeginning() override { return true; }
  std::optional<int16_t> AskFirstPage(int16_t current) override { return current; }
  bool KeyPressed() override { return false; }
  PauseAnswer Pause(const PausePoint&, const LineMessage&) override { return PauseAnswer::kGoOn; }
  bool AskToRetryWrite(std::string_view output_name, const Status& failure,
                       const LineMessage&) override {
    said.push_back("write error: " + std::string(output_name) + " (" + failure.message() + ")");
    if (retries.empty()) return false;
    bool retry = retries.front();
    retries.pop_front();
    return retry;
  }
  void ShowOldFileKept(std::string_view output_name) override {
    said.push_back("old file kept: " + std::string(output_name));
  }
  bool KeepWaitingForPrinter(int) override { return true; }
  void ShowPagePrinted(const LineMessage&, int16_t) override {}
  void EndOfReport(std::string_view receipt) override {
    said.push_back("end of report" + (receipt.empty() ? "" : ": " + std::string(receipt)));
  }
};

}  // namespace torv::testing
