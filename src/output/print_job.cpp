#include "output/print_job.h"

#include <algorithm>

#include "output/open_output.h"
#include "output/page_formats.h"
#include "session/number_text.h"

namespace torv {

PrintJob::PrintJob(PrintContext& context_in, PrintDialog& dialog_in, DecodedOptions& options_in,
                   const ReportType& type_in)
    : context(context_in),
      dialog(dialog_in),
      options(options_in),
      type(type_in),
      first_page_number(options_in.FP),
      open_channel([this](const Destination& destination, std::unique_ptr<OutputStream>* out) {
        return OpenDestination(context, destination, out);
      }) {
  page.range.first_page = first_page_number;
}

LineMessage PrintJob::PrintingStatus() const {
  std::string text =
      std::string(message::kPrinting) + std::string(type.name) + std::string(message::kIndexSuffix);
  // Centred on the 80-column line.
  double half = static_cast<double>(text.size()) / 2.0;
  return {40 - static_cast<int>(RoundHalfEven(half)), std::move(text)};
}

PageLayout PrintJob::Layout() const {
  PageLayout layout;
  layout.forms_length = context.forms_length;
  layout.text_width = page.TextWidth;
  layout.inside_margin = options.IMG;
  layout.outside_margin = options.OMG;
  layout.top_lines = options.BT;
  layout.heading_lines = options.BH;
  layout.foot_lines = options.BF;
  layout.bottom_lines = options.BB;
  layout.page_numbers = options.PN;
  const DestinationKind* kind = output.destination.kind;
  layout.ejects = kind != nullptr && kind->ejects;
  bool waits = false;
  layout.eject = EjectText(context.PrinterParam(4), &waits);
  layout.waits_for_sheets = waits && kind != nullptr && kind->waits_for_sheets;
  return layout;
}

Paginator& PrintJob::Pages() {
  if (!pages_) pages_.emplace(Layout(), page.range, first_page_number, *this);
  return *pages_;
}

void PrintJob::BeginIndexPages() {
  const PageLayout layout = Layout();
  pages_.emplace(layout, page.range, first_page_number, *this);
  if (output.writer) {
    int narrowest = std::min(LeftMargin(layout, false), LeftMargin(layout, true));
    int widest = std::max(LeftMargin(layout, false), LeftMargin(layout, true)) + page.TextWidth;
    output.writer->FitColumns(narrowest + 1,
                              std::min({widest, output.destination.line_width, kLineTextLength}));
  }
  page.line.Blank();
  pages_->BeginIndexPages(page.IndexTitle, page.HeadingLine);
  page.LineLength = page.TextWidth;
  // The heading goes out before the first entry: a printer starts at once, and a destination that
  // takes nothing shows so at the heading.
  FlushWithRetry();
}

void PrintJob::PrintIndexLine() {
  Pages().PrintLine(page.line.First(page.LineLength));
  page.line.Blank();
  page.LineLength = page.TextWidth;
}

void PrintJob::PrintEntry(BookEntry entry) {
  if (!abandoned && TakesEntries()) output.writer->Entry(std::move(entry));
}

bool PrintJob::StartOutput(const Destination& destination, std::unique_ptr<OutputStream> stream) {
  output.destination = destination;
  output.channel = OutputChannel(std::move(stream));
  output.channel.WatchWaits(this);
  output.lines_sent = false;
  // A PDF without its font cannot be made: the destination does not open.
  if (!MakePageWriter({context, output.destination, type.index_title, type.code, first_page_number,
                      name_order},
                     &output.writer)
           .ok()) {
    DiscardChannel();
    output.destination = Destination{};
    return false;
  }
  output.writer->Begin(output.channel.pending());
  // A printer off line shows here.
  if (output.channel.Flush().ok()) return true;
  DiscardChannel();
  output.destination = Destination{};
  return false;
}

// After a write error given up on (the run may go on after its heading), every line goes out at
// once, so that a failure is met again where it happens.
void PrintJob::Send() {
  if (ToScreen() || page.WriteAbandoned || output.channel.full()) FlushWithRetry();
}

// A page counts as written from its first line on, so that the screen's last page, which gets
// no foot, counts too.
void PrintJob::Line(std::string_view page_line) {
  if (!page_begun_) ++pages_written;
  page_begun_ = true;
  output.writer->Line(page_line, output.channel.pending());
  output.lines_sent = true;
  Send();
}

void PrintJob::Eject(std::string_view eject) {
  output.writer->Eject(eject, output.channel.pending());
  Send();
}

void PrintJob::PageEnd() {
  page_begun_ = false;
  output.writer->PageEnd(output.channel.pending());
  if (output.destination.kind->sends_each_page) {
    FlushWithRetry();
  } else {
    Send();
  }
  if (!ToScreen() && !abandoned) dialog.ShowPagePrinted(PrintingStatus(), Where().page);
}

void PrintJob::TestKeyboard() {
  if (dialog.KeyPressed()) Pause();
}

PausePoint PrintJob::Where() const {
  if (!pages_) return {first_page_number, -1};
  return {pages_->page_number(), pages_->line_on_page()};
}

// Every line before the pause has gone out while the user reads it.
void PrintJob::Pause() {
  if (abandoned || !FlushWithRetry()) return;
  switch (dialog.Pause(Where(), PrintingStatus())) {
    case PauseAnswer::kGoOn:
      return;
    case PauseAnswer::kGoOnAndStopAtNextPage:
      if (pages_) pages_->PauseAtNextPage();
      return;
    case PauseAnswer::kGiveUp:
      abandoned = true;
      return;
  }
}

void PrintJob::GiveUpWriting() {
  output.channel.DropPending();
  page.WriteAbandoned = true;
  abandoned = true;
}

bool PrintJob::FlushWithRetry() {
  for (;;) {
    Status flushed = output.channel.Flush();
    if (printer_waited_) {
      printer_waited_ = false;
      if (flushed.ok()) dialog.ShowProgress(PrintingStatus());
    }
    if (flushed.ok()) return true;
    // Esc while the printer did not take the output was the user's answer already.
    if (flushed.code() == Status::Code::kCancelled ||
        !dialog.RetryAfterWriteError(output.destination.name, flushed.cause(), PrintingStatus())) {
      GiveUpWriting();
      return false;
    }
  }
}

bool PrintJob::KeepWaiting(int waited_ms) {
  printer_waited_ = true;
  return dialog.KeepWaitingForPrinter(waited_ms);
}

void PrintJob::DiscardChannel() { output.channel.Cancel(); }

int16_t PrintJob::LastPageLaidOut() const {
  if (!pages_) return static_cast<int16_t>(first_page_number - 1);
  bool begun = pages_->line_on_page() >= 0;
  return static_cast<int16_t>(pages_->page_number() - (begun ? 0 : 1));
}

// Ends the channel once the report is complete, so that a spooler's failure is still reported
// while the user is there to see it. A channel that got no line (every page skipped) is dropped:
// a spooler then queues no empty job.
void PrintJob::FinishChannel() {
  if (!output.channel.is_open()) return;
  if (!output.lines_sent) {
    DiscardChannel();
    return;
  }
  bool given_up = page.WriteAbandoned || abandoned;
  if (given_up && !output.writer->KeepsAnUnfinishedReport()) {
    DiscardChannel();
    return;
  }
  if (!given_up) {
    Status finished = output.writer->Finish(output.channel.pending());
    if (finished.ok()) FlushWithRetry();
    if (std::optional<int> made = output.writer->PagesMade()) pages_written = *made;
  }
  Status closed = output.channel.Close();
  printer_waited_ = false;
  if (!closed.ok() && !given_up && closed.code() != Status::Code::kCancelled &&
      !dialog.RetryAfterWriteError(output.destination.name, closed.cause(), PrintingStatus())) {
    page.WriteAbandoned = true;
    abandoned = true;
  }
}

void PrintJob::EndReport() {
  if (!ToScreen() && pages_ && pages_->line_on_page() > 0 && !page.WriteAbandoned) {
    pages_->EndPage();
  }
  FinishChannel();
  dialog.EndOfReport(output.channel.receipt());
}

void PrintJob::CloseOutput() {
  if (!output.channel.is_open() || !output.lines_sent ||
      !output.writer->KeepsAnUnfinishedReport()) {
    DiscardChannel();
    return;
  }
  // A run that stopped before its end keeps what it printed, as a printer would have.
  FlushWithRetry();
  output.channel.Close();
}

}  // namespace torv
