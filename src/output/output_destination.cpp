#include "output/output_destination.h"

#include <string>

#include "forms/field_editor.h"
#include "forms/form_table.h"
#include "forms/message_line.h"
#include "output/device_table.h"
#include "output/key_question.h"
#include "output/output_messages.h"
#include "output/page_layout.h"
#include "output/write_error.h"
#include "platform/spooler_pipe.h"
#include "session/text_fields.h"

namespace torv {
namespace {

inline constexpr int kFileMaxLineWidth = 255;
inline constexpr int kReportFileLeft = 45;
inline constexpr int kReportFileRight = 58;

// The destination question until "1", "2" or "3" (other keys beep); 0 for Esc.
int AskDestination(Session& session) {
  Key key = AskOneKey(session, message::kSelect.column, message::kSelect.text);
  while (!IsEsc(key)) {
    char answer = AnswerLetter(key);
    if (answer >= '1' && answer <= '3') return answer - '0';
    session.Beep();
    key = session.console.WaitKey();
    session.LastKeyCode = static_cast<int16_t>(key.code);
  }
  return output_kind::kCancelled;
}

// The report file name, edited on the message line; false on Esc.
bool AskReportFileName(PrintJob& job) {
  Session& session = job.session;
  std::vector<std::string>& names = session.suite.FileNames;
  std::string missing_slot(kReportFileRight - kReportFileLeft + 1, ' ');
  std::string& stored =
      slot::kReportFile < static_cast<int>(names.size()) ? names[slot::kReportFile] : missing_slot;
  // The field is drawn over its whole width, whatever length the stored name has.
  std::string shown(kReportFileRight - kReportFileLeft + 1, ' ');
  LeftJustifyInto(shown, stored);

  ShowMessage(session, message::kReportFileName.column, message::kReportFileName.text);
  session.SetRole(role::kTextField);
  session.Write(kMessageRow, kReportFileLeft, shown);
  EditResult edit = EditLine(session, kMessageRow, kReportFileLeft, kReportFileRight);
  session.LastKeyCode = static_cast<int16_t>(edit.key.code);  // printing reads it as abandoned
  std::string typed = ReadFieldText(session, edit.field);
  session.SetRole(role::kPlain);
  if (IsEsc(edit.key)) return false;

  LeftJustifyInto(stored, typed);
  job.output.OutputName = stored;
  if (job.PrinterParam(3).find('\n') == std::string_view::npos) job.output.ExtraLineFeed = "\n";
  job.output.MaxLineWidth = kFileMaxLineWidth;
  return true;
}

// Drops a channel that was opened but is not to be used: a spooler prints nothing of it.
void DiscardChannel(OutputState& output) {
  if (output.OutputChannel == nullptr) return;
  if (auto* cancellable = dynamic_cast<CancellableOutput*>(output.OutputChannel.get())) {
    cancellable->Cancel();
  } else {
    output.OutputChannel->Close();
  }
  output.OutputChannel.reset();
}

// Opens OutputName and prepares it: the printer's set-up texts, or the screen's cursor.
bool OpenAndPrepare(PrintJob& job) {
  OutputState& output = job.output;
  ShowMessage(job.session, message::kOpening.column,
              std::string(message::kOpening.text) + output.OutputName);
  DiscardChannel(output);  // still open from an earlier attempt
  output.lines_sent = false;
  // The blanks that pad a stored name are no part of the file's name.
  std::string name = TrimmedName(output.OutputName);
  if (!output.open_channel(job.session, name, &output.OutputChannel).ok()) {
    output.OutputChannel.reset();
    return false;
  }
  Status prepared;
  if (output.OutputKind == output_kind::kScreen) {
    job.session.screen().SetCursor(1, 1);
    prepared = output.OutputChannel->Write("\r");
  } else {
    // A printer off line shows here.
    prepared = output.OutputChannel->Write(std::string(job.PrinterParam(1)) +
                                           std::string(job.PrinterParam(2)));
  }
  if (!prepared.ok()) DiscardChannel(output);
  return prepared.ok();
}

void ReportOpenFailure(PrintJob& job) {
  job.session.Beep();
  const MessageText& m = message::kUnableToOpen;
  ShowMessageAndWait(job.session, m.column,
                     std::string(m.text) + job.output.OutputName + std::string(message::kEllipsis),
                     message::kUnableToOpenLastColumn);
}

// Ends the channel once the report is complete, so that a spooler's failure is still reported
// while the user is there to see it. A channel that got no line (every page skipped) is dropped:
// a spooler then queues no empty job.
void FinishChannel(PrintJob& job) {
  OutputState& output = job.output;
  if (output.OutputChannel == nullptr) return;
  if (!output.lines_sent) {
    DiscardChannel(output);
    return;
  }
  bool given_up = job.page.WriteAbandoned || job.Abandoned();
  Status closed = output.OutputChannel->Close();
  output.OutputChannel.reset();
  if (!closed.ok() && !given_up) AskAfterWriteError(job);
}

}  // namespace

void SelectOutput(PrintJob& job) {
  Session& session = job.session;
  OutputState& output = job.output;
  session.FileCheckOk = false;
  job.page.WriteAbandoned = false;
  job.page.PauseAtNextPage = false;
  output.MaxLineWidth = session.fwidth;
  output.ExtraLineFeed.clear();

  std::string destination(session.FileName(slot::kPrinterDestination));
  bool ask = TrimmedName(destination) != kScreenDevice;
  output.OutputKind = output_kind::kScreen;
  for (;;) {
    if (ask) {
      output.OutputKind = AskDestination(session);
      if (output.OutputKind == output_kind::kCancelled) return;
    }
    bool to_screen = output.OutputKind == output_kind::kScreen;
    output.OutputName = to_screen ? std::string(kScreenDevice) : destination;
    output.MaxLineWidth = session.fwidth;
    output.ExtraLineFeed.clear();
    if (output.OutputKind == output_kind::kFile && !AskReportFileName(job)) {
      output.OutputKind = output_kind::kCancelled;
      return;
    }
    if (OpenAndPrepare(job)) {
      session.FileCheckOk = true;
      return;
    }
    ReportOpenFailure(job);
    if (to_screen) return;
    ask = true;
  }
}

void EndReport(PrintJob& job) {
  PageState& page = job.page;
  if (!job.ToScreen() && page.LineOnPage > 0 && !page.WriteAbandoned) EndPage(job);
  FinishChannel(job);
  Session& session = job.session;
  ShowMessageAndWait(session, message::kEndOfReport.column, message::kEndOfReport.text);
  BlankMessageLine(session, message::kEndOfReport.column, message::kEndOfReportLastColumn);
  if (job.ToScreen()) session.screen().Clear(session.current_attr);
}

void CloseOutput(PrintJob& job) {
  OutputState& output = job.output;
  if (output.OutputChannel == nullptr || !output.lines_sent) {
    DiscardChannel(output);
    return;
  }
  // A run that stopped before its end keeps what it printed, as a printer would have.
  output.OutputChannel->Close();
  output.OutputChannel.reset();
}

}  // namespace torv
