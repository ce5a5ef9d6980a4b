#include "output/print_job.h"

#include <algorithm>

#include "output/open_output.h"
#include "session/number_text.h"

namespace torv {
namespace {

constexpr int kScreenLineWidth = 79;
constexpr std::string_view kScreenLineEnd = " \n";

}  // namespace

PrintJob::PrintJob(Session& session_in, PrintDialog& dialog_in, DecodedOptions& options_in,
                   const ReportType& type_in)
    : session(session_in),
      dialog(dialog_in),
      options(options_in),
      type(type_in),
      first_page_number(options_in.FP),
      open_channel([this](std::string_view name, std::unique_ptr<OutputStream>* out) {
        return OpenOutputChannel(session, name, out);
      }) {
  page.range.first_page = first_page_number;
}

std::string_view PrintJob::PrinterParam(size_t index) const {
  const std::vector<std::string>& params = session.suite.PrinterParams;
  return index < params.size() ? std::string_view(params[index]) : std::string_view();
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
  layout.forms_length = session.flength;
  layout.text_width = page.TextWidth;
  layout.inside_margin = options.IMG;
  layout.outside_margin = options.OMG;
  layout.top_lines = options.BT;
  layout.heading_lines = options.BH;
  layout.foot_lines = options.BF;
  layout.bottom_lines = options.BB;
  layout.page_numbers = options.PN;
  layout.ejects = output.kind != nullptr && output.kind->ejects;
  bool waits = false;
  layout.eject = EjectText(PrinterParam(4), &waits);
  layout.waits_for_sheets = waits && output.kind != nullptr && output.kind->waits_for_sheets;
  return layout;
}

Paginator& PrintJob::Pages() {
  if (!pages_) pages_.emplace(Layout(), page.range, first_page_number, *this);
  return *pages_;
}

void PrintJob::BeginIndexPages() {
  pages_.emplace(Layout(), page.range, first_page_number, *this);
  page.line.Blank();
  if (ToScreen()) session.screen().SetCursor(1, 1);
  pages_->BeginIndexPages(page.IndexTitle, page.HeadingLine);
  page.LineLength = page.TextWidth;
}

void PrintJob::PrintIndexLine() {
  Pages().PrintLine(page.line.First(page.LineLength));
  page.line.Blank();
  page.LineLength = page.TextWidth;
}

// The margin and the line as composed, cut to what the destination takes, with its line end.
void PrintJob::Line(std::string_view page_line) {
  int length = std::min(static_cast<int>(page_line.size()), output.MaxLineWidth);
  if (ToScreen()) length = std::min(length, kScreenLineWidth);
  std::string& bytes = output.line_bytes;
  bytes.assign(page_line.substr(0, static_cast<size_t>(std::max(length, 0))));
  if (ToScreen()) {
    bytes.append(kScreenLineEnd);
  } else {
    bytes.append(PrinterParam(3));
    bytes.append(output.ExtraLineFeed);
  }
  output.lines_sent = true;
  WriteWithRetry(bytes);
}

void PrintJob::TestKeyboard() {
  if (dialog.KeyPressed()) Pause();
}

void PrintJob::LineDone() {
  if (!ToScreen()) return;
  Screen& screen = session.screen();
  screen.SetCursor(screen.CursorRow(), 1);
}

PausePoint PrintJob::Where() const {
  if (!pages_) return {first_page_number, -1};
  return {pages_->page_number(), pages_->line_on_page()};
}

void PrintJob::Pause() {
  if (abandoned) return;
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

bool PrintJob::WriteWithRetry(std::string_view bytes) {
  OutputStream* channel = output.channel.get();
  if (channel == nullptr) return false;
  while (!channel->Write(bytes).ok()) {
    if (!dialog.RetryAfterWriteError(output.OutputName, PrintingStatus())) {
      page.WriteAbandoned = true;
      abandoned = true;
      return false;
    }
  }
  return true;
}

void PrintJob::DiscardChannel() {
  if (output.channel == nullptr) return;
  output.channel->Cancel();
  output.channel.reset();
}

// Ends the channel once the report is complete, so that a spooler's failure is still reported
// while the user is there to see it. A channel that got no line (every page skipped) is dropped:
// a spooler then queues no empty job.
void PrintJob::FinishChannel() {
  if (output.channel == nullptr) return;
  if (!output.lines_sent) {
    DiscardChannel();
    return;
  }
  bool given_up = page.WriteAbandoned || abandoned;
  Status closed = output.channel->Close();
  output.channel.reset();
  if (!closed.ok() && !given_up &&
      !dialog.RetryAfterWriteError(output.OutputName, PrintingStatus())) {
    page.WriteAbandoned = true;
    abandoned = true;
  }
}

void PrintJob::EndReport() {
  if (!ToScreen() && pages_ && pages_->line_on_page() > 0 && !page.WriteAbandoned) {
    pages_->EndPage();
  }
  FinishChannel();
  dialog.EndOfReport();
  if (ToScreen()) session.screen().Clear(session.current_attr);
}

void PrintJob::CloseOutput() {
  if (output.channel == nullptr || !output.lines_sent) {
    DiscardChannel();
    return;
  }
  // A run that stopped before its end keeps what it printed, as a printer would have.
  output.channel->Close();
  output.channel.reset();
}

}  // namespace torv
