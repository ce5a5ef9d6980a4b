#include "batch/batch_print_dialog.h"

#include "platform/devices.h"
#include "platform/visible_text.h"
#include "session/text_fields.h"

namespace torv {

// Asked only when the labels are shown and the report is no family group report, which the run
// made sure of before it began.
bool BatchPrintDialog::LabelsFromRelativeFile() {
  // Without --labels the optional is empty and the comparison gives false.
  return arguments_.labels == LabelSource::kRelativeFile;
}

// The program's message with its reason, which names the file, as for an output.
void BatchPrintDialog::ShowDataFailure(const Status& failure) {
  std::string text = failure.message();
  if (!failure.cause().empty()) text += " (" + failure.cause() + ")";
  Tell(text);
}

void BatchPrintDialog::ShowOpenFailure(std::string_view output_name, const Status& failure) {
  Tell(WithReason(std::string(message::kUnableToOpen.text) + OutputText(output_name) +
                      std::string(message::kEllipsis),
                  failure));
}

bool BatchPrintDialog::AskToContinue(const LineMessage& question) {
  // Without --fit the run goes on silently. With it, telling the question also makes failed()
  // true.
  if (!arguments_.fit) return true;
  Tell(question.text + " No (--fit)");
  return false;
}

void BatchPrintDialog::ShowRefusal(const LineMessage& refusal) { Tell(refusal.text); }

void BatchPrintDialog::ShowLinesCut(int needed_columns, int forms_width) {
  // Written straight to err_, because going through Tell would turn this warning into a failure.
  err_ << "torvridx: lines are cut: the index needs " << needed_columns
       << " columns, the forms have " << forms_width << "; --fit refuses such a run\n";
}

std::optional<int16_t> BatchPrintDialog::AskFirstPage(int16_t) {
  // The parser accepts no page below 1, so 0 can only mean that --from was not given.
  return arguments_.from.value_or(0);
}

bool BatchPrintDialog::AskToRetryWrite(std::string_view output_name, const Status& failure,
                                       const LineMessage&) {
  Tell(WithReason(std::string(message::kErrorWriting.text) + OutputText(output_name) +
                      std::string(message::kEllipsis),
                  failure));
  return false;
}

// Said after the write error, which told the failure already.
void BatchPrintDialog::ShowOldFileKept(std::string_view output_name) {
  std::string name = OutputText(output_name);
  // A device's name ends in its own colon ("LPT1:").
  std::string_view after_name = name.ends_with(':') ? " " : ": ";
  err_ << "torvridx: " << VisibleText(name) << after_name << message::kOldFileKept.text << "\n";
}

bool BatchPrintDialog::KeepWaitingForPrinter(int waited_ms) {
  // At 59999 ms the wait goes on; at 60000 it ends and the message says 60 s.
  if (waited_ms < kPrinterGiveUpMs) return true;
  Tell(std::string(message::kErrorWriting.text) + DestinationText(destination_) +
       std::string(message::kEllipsis) + " (it has taken nothing for " +
       std::to_string(kPrinterGiveUpMs / 1000) + " s)");
  return false;
}

void BatchPrintDialog::Tell(const std::string& text) {
  // Only the last text is compared: A, A, B, A is told as A, B, A.
  if (text == told_) return;
  told_ = text;
  err_ << "torvridx: " << VisibleText(text) << "\n";
}

std::string BatchPrintDialog::WithReason(std::string text, const Status& failure) {
  if (!failure.message().empty()) text += " (" + failure.message() + ")";
  return text;
}

std::string BatchPrintDialog::OutputText(std::string_view output_name) const {
  std::string name = TrimmedName(output_name);
  return name == kScreenDevice ? DestinationText(destination_) : name;
}

}  // namespace torv
