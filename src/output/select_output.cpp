#include "output/select_output.h"

#include <string>

#include "platform/devices.h"
#include "session/text_fields.h"

namespace torv {
namespace {

// The destination's settings before it is opened.
void SetDestination(PrintJob& job, const DestinationKind& kind, std::string name) {
  OutputState& output = job.output;
  output.kind = &kind;
  output.OutputName = std::move(name);
  output.MaxLineWidth = kind.max_line_width != 0 ? kind.max_line_width : job.context.forms_width;
  output.ExtraLineFeed.clear();
  if (kind.adds_line_feed && job.context.PrinterParam(3).find('\n') == std::string_view::npos) {
    output.ExtraLineFeed.assign(1, '\n');
  }
}

// The report file name, edited and kept in the block's slot; false on Esc.
bool AskReportFileName(PrintJob& job) {
  std::vector<std::string>& names = job.context.suite.FileNames;
  std::string missing_slot(14, ' ');
  std::string& stored =
      slot::kReportFile < static_cast<int>(names.size()) ? names[slot::kReportFile] : missing_slot;
  std::optional<std::string> typed = job.dialog.AskReportFileName(stored);
  if (!typed) return false;
  LeftJustifyInto(stored, *typed);
  job.output.OutputName = stored;
  return true;
}

// Opens OutputName and prepares it: the printer's set-up texts, or the start of the screen's
// first row. Fails Invalid, with the reason for the user, when the destination's pages cannot be
// made; any other failure is the destination's own.
Status OpenAndPrepare(PrintJob& job) {
  OutputState& output = job.output;
  job.dialog.ShowProgress(
      {message::kOpening.column, std::string(message::kOpening.text) + output.OutputName});
  job.DiscardChannel();  // still open from an earlier attempt
  std::unique_ptr<OutputStream> stream;
  // The blanks that pad a stored name are no part of the file's name.
  Status opened = job.open_channel(TrimmedName(output.OutputName), &stream);
  if (!opened.ok()) return Status::IoError(opened.message());
  return job.StartOutput(std::move(stream));
}

}  // namespace

Outcome SelectOutput(PrintJob& job) {
  std::string destination(job.context.FileName(slot::kPrinterDestination));
  bool ask = TrimmedName(destination) != kScreenDevice;
  const DestinationKind* kind = &KindOf(OutputKind::kScreen);
  for (;;) {
    if (ask) {
      std::optional<OutputKind> chosen = job.dialog.AskDestination();
      if (!chosen) {
        job.output.kind = nullptr;
        return Outcome::kAbandoned;
      }
      kind = &KindOf(*chosen);
    }
    SetDestination(job, *kind, kind->screen ? std::string(kScreenDevice) : destination);
    if (kind->asks_for_name && !AskReportFileName(job)) {
      job.output.kind = nullptr;
      return Outcome::kAbandoned;
    }
    Status opened = OpenAndPrepare(job);
    if (opened.ok()) return Outcome::kDone;
    if (opened.code() == Status::Code::kInvalid) {
      job.dialog.ShowRefusal({1, opened.message()});
    } else {
      job.dialog.ShowOpenFailure(job.output.OutputName);
    }
    if (kind->screen) return Outcome::kFailed;
    ask = true;
  }
}

}  // namespace torv
