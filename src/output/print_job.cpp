#include "output/print_job.h"

#include <algorithm>

#include "output/page_formats.h"
#include "session/number_text.h"

namespace torv {

PrintJob::PrintJob(PrintContext& context, PrintDialog& dialog, const DecodedOptions& options,
                   const ReportType& type)
    : context_(context), dialog_(dialog), options_(options), type_(type) {
  range_.first_page = options.FP;
}

LineMessage PrintJob::PrintingStatus() const {
  std::string text = std::string(message::kPrinting) + std::string(type_.name) +
                     std::string(message::kIndexSuffix);
  // Centred on the 80-column line.
  double half = static_cast<double>(text.size()) / 2.0;
  return {40 - static_cast<int>(RoundHalfEven(half)), std::move(text)};
}

PageLayout PrintJob::Layout() const {
  PageLayout layout;
  layout.forms_length = context_.forms_length;
  layout.text_width = fit_.text_width;
  layout.inside_margin = options_.IMG;
  layout.outside_margin = options_.OMG;
  layout.top_lines = options_.BT;
  layout.heading_lines = options_.BH;
  layout.foot_lines = options_.BF;
  layout.bottom_lines = options_.BB;
  layout.page_numbers = options_.PN;
  layout.ejects = KindSays(&DestinationKind::ejects);
  bool waits = false;
  layout.eject = EjectText(context_.PrinterParam(4), &waits);
  layout.waits_for_sheets = waits && KindSays(&DestinationKind::waits_for_sheets);
  return layout;
}

void PrintJob::BeginIndexPages(std::string_view title, std::string_view heading) {
  const PageLayout layout = Layout();
  pages_.emplace(layout, range_, first_page_number(), static_cast<PageSink&>(*this));
  if (output_.writer) {
    int narrowest = std::min(LeftMargin(layout, false), LeftMargin(layout, true));
    int widest = std::max(LeftMargin(layout, false), LeftMargin(layout, true)) + fit_.text_width;
    output_.writer->FitColumns(narrowest + 1,
                               std::min({widest, destination().line_width, kLineTextLength}));
  }
  pages_->BeginIndexPages(title, heading);
  // The heading goes out before the first entry: a printer starts at once, and a destination that
  // takes nothing shows so at the heading.
  FlushWithRetry();
  given_up_ = false;
}

PrintAnswer PrintJob::PrintLine(std::string_view text) {
  if (!pages_) pages_.emplace(Layout(), range_, first_page_number(), static_cast<PageSink&>(*this));
  pages_->PrintLine(text);
  return Answer();
}

PrintAnswer PrintJob::PassOver() {
  if (TestKeyboard() == PauseRequest::kAtNextPage && pages_) pages_->PauseAtNextPage();
  return Answer();
}

Status PrintJob::StartOutput(const Destination& destination, std::unique_ptr<OutputStream> stream) {
  output_.destination = destination;
  output_.channel = OutputChannel(std::move(stream));
  output_.channel.WatchWaits(static_cast<WaitWatcher*>(this));
  output_.lines_sent = false;
  // A PDF without its writers or its font cannot be made: the destination is refused.
  RunWriters writers;
  Status started = MakePageWriter(
      {context_, output_.destination, type_.index_title, type_.code, options_.FP, name_order_},
      &writers);
  output_.writer = std::move(writers.pages);
  output_.entries = writers.entries;
  if (!started.ok()) {
    started =
        Status::Retold(started, message::EngineMessage::kPagesCannotBeMade, started.message());
  }
  if (started.ok()) {
    output_.writer->Begin(output_.channel.pending());
    // A printer off line shows here.
    started = output_.channel.Flush();
    if (started.ok()) return started;
  }
  DiscardChannel();
  output_.destination = Destination{};
  return started;
}

PrintAnswer PrintJob::PrintEntry(BookEntry entry) {
  if (!given_up_ && TakesEntries()) output_.entries->Add(std::move(entry));
  return Answer();
}

// After a write error given up on (the run may go on after its heading), every line goes out at
// once, so that a failure is met again where it happens.
void PrintJob::Send() {
  if (KindSays(&DestinationKind::sends_each_line) || write_given_up_ || output_.channel.full())
    FlushWithRetry();
}

// A page counts as written from its first line on, so that the screen's last page, which gets
// no foot, counts too.
void PrintJob::Line(std::string_view page_line) {
  if (!page_begun_) {
    ++pages_written_;
    output_.writer->PageBegins(pages_->page_number());
  }
  page_begun_ = true;
  // Every line of every destination passes here: no byte of the data acts on a printer or a
  // terminal.
  std::string shown;
  output_.writer->Line(WithoutControls(page_line, shown), output_.channel.pending());
  output_.lines_sent = true;
  Send();
}

void PrintJob::Eject(std::string_view eject) {
  output_.writer->Eject(eject, output_.channel.pending());
  Send();
}

void PrintJob::PageEnd() {
  page_begun_ = false;
  output_.writer->PageEnd(output_.channel.pending());
  if (KindSays(&DestinationKind::sends_each_page)) {
    FlushWithRetry();
  } else {
    Send();
  }
  if (KindSays(&DestinationKind::tells_each_page) && !given_up_)
    dialog_.ShowPagePrinted(PrintingStatus(), Where().page);
}

PauseRequest PrintJob::TestKeyboard() {
  return dialog_.KeyPressed() ? Pause() : PauseRequest::kNone;
}

PausePoint PrintJob::Where() const {
  if (!pages_) return {first_page_number(), -1};
  return {pages_->page_number(), pages_->line_on_page()};
}

// Every line before the pause has gone out while the user reads it.
PauseRequest PrintJob::Pause() {
  if (given_up_ || !FlushWithRetry()) return PauseRequest::kNone;
  switch (dialog_.Pause(Where(), PrintingStatus())) {
    case PauseAnswer::kGoOn:
      return PauseRequest::kNone;
    case PauseAnswer::kGoOnAndStopAtNextPage:
      return PauseRequest::kAtNextPage;
    case PauseAnswer::kGiveUp:
      given_up_ = true;
      return PauseRequest::kNone;
  }
  return PauseRequest::kNone;
}

void PrintJob::GiveUpWriting(const Status& failure) {
  // A destination that refuses every write after its told failure (a spooler that has ended)
  // does not make that failure an untold one.
  if (write_given_up_ && failure_told_ && failure.code() == Status::Code::kCancelled) return;
  write_failure_ = failure;
  // A stream that gave up by itself told nothing; one given up on while the dialog waited for
  // the printer was.
  failure_told_ = failure.code() != Status::Code::kCancelled || printer_given_up_;
  output_.channel.DropPending();
  write_given_up_ = true;
  given_up_ = true;
}

bool PrintJob::FlushWithRetry() {
  for (;;) {
    Status flushed = output_.channel.Flush();
    if (printer_waited_) {
      printer_waited_ = false;
      if (flushed.ok()) dialog_.ShowProgress(PrintingStatus());
    }
    if (flushed.ok()) return true;
    // Esc while the printer did not take the output was the user's answer already.
    if (flushed.code() == Status::Code::kCancelled ||
        !dialog_.AskToRetryWrite(destination().name, flushed, PrintingStatus())) {
      GiveUpWriting(flushed);
      return false;
    }
  }
}

bool PrintJob::KeepWaiting(int waited_ms) {
  printer_waited_ = true;
  bool keep_waiting = dialog_.KeepWaitingForPrinter(waited_ms);
  if (!keep_waiting) printer_given_up_ = true;
  return keep_waiting;
}

void PrintJob::DiscardChannel() { output_.channel.Cancel(); }

// A report cut by a write given up on is no report: the file it would replace stays as it was,
// and the user is told so; a spooler gets no job.
void PrintJob::DropAfterWriteFailure() {
  bool kept = output_.channel.KeepsAnOldFile();
  DiscardChannel();
  if (kept) dialog_.ShowOldFileKept(destination().name);
}

int16_t PrintJob::LastPageLaidOut() const {
  if (!pages_) return static_cast<int16_t>(first_page_number() - 1);
  bool begun = pages_->line_on_page() >= 0;
  return static_cast<int16_t>(pages_->page_number() - (begun ? 0 : 1));
}

// A channel that got no line (every page skipped) is dropped: a spooler then queues no empty job.
// The report's end is sent while the user is there to see a spooler's failure.
void PrintJob::CloseChannel(bool report_complete) {
  if (!output_.channel.is_open()) return;
  if (write_given_up_) {
    DropAfterWriteFailure();
    return;
  }
  bool complete = report_complete && !given_up_;
  if (!output_.lines_sent || (!complete && !output_.writer->KeepsAnUnfinishedReport())) {
    DiscardChannel();
    return;
  }
  if (complete) {
    Status finished = output_.writer->Finish(output_.channel.pending());
    if (!finished.ok()) {
      dialog_.AskToRetryWrite(destination().name, finished, PrintingStatus());
      GiveUpWriting(finished);
    } else {
      FlushWithRetry();
    }
    if (std::optional<int> made = output_.writer->PagesMade()) pages_written_ = *made;
    if (write_given_up_) {
      DropAfterWriteFailure();
      return;
    }
  } else if (!given_up_) {
    FlushWithRetry();
  }
  Status closed = output_.channel.Close();
  printer_waited_ = false;
  // Esc while a printer did not take the end was the user's answer already.
  if (closed.ok() || given_up_ || write_given_up_ || closed.code() == Status::Code::kCancelled) {
    return;
  }
  // A closed stream cannot be closed again (a spooler has ended with its status), so a failed
  // close is told and fails the run, whatever the answer.
  dialog_.AskToRetryWrite(destination().name, closed, PrintingStatus());
  GiveUpWriting(closed);
}

PrintAnswer PrintJob::EndReport() {
  if (KindSays(&DestinationKind::ends_last_page, true) && pages_ && pages_->line_on_page() > 0 &&
      !write_given_up_) {
    pages_->EndPage();
  }
  CloseChannel(true);
  dialog_.EndOfReport(output_.channel.receipt());
  // A report of which a write was given up on did not reach its end whole.
  return write_given_up_ ? PrintAnswer::kGivenUp : Answer();
}

void PrintJob::CloseOutput() { CloseChannel(false); }

}  // namespace torv
