#include "output/page_layout.h"

#include <algorithm>
#include <limits>
#include <string>

#include "output/write_error.h"
#include "session/number_text.h"

namespace torv {
namespace {

inline constexpr std::string_view kProductName = "Torvane";
inline constexpr std::string_view kPageWord = "Page";
inline constexpr int kPageNumberOffset = 5;  // from "Page" to the number
inline constexpr int kPageNumberWidth = 4;
// In the eject text: what follows is never sent, and printer output waits for a new sheet.
inline constexpr char kSingleSheetMark = '\xFE';
inline constexpr int kScreenLineWidth = 79;
inline constexpr std::string_view kScreenLineEnd = " \n";

void BlankLineText(PageState& page) { page.LineText.assign(kLineTextLength, ' '); }

void WriteLines(PrintJob& job, int count, int length) {
  for (int i = 0; i < count; ++i) {
    job.page.LineLength = length;
    PrintIndexLine(job);
  }
}

// A line holding only text at a position; on a page too narrow for the text it starts at
// position 1 and the line grows to keep the whole text.
void WriteTextLine(PrintJob& job, int position, std::string_view text, int length) {
  position = std::max(position, 1);
  job.PutText(position, text);
  job.page.LineLength = std::max(length, position + static_cast<int>(text.size()) - 1);
  PrintIndexLine(job);
}

void WriteCentredLine(PrintJob& job, std::string_view text) {
  int width = job.page.TextWidth;
  WriteTextLine(job, (width - static_cast<int>(text.size())) / 2, text, width);
}

// A page is full once a line below this one has been laid out.
int LastLineBeforeFull(const PrintJob& job) {
  const DecodedOptions& o = job.options;
  return job.session.flength - o.BB - 2 - (o.PN ? o.BF : 0);
}

// The margin and the line as composed, cut to what the destination takes, with its line end.
void SendLine(PrintJob& job) {
  PageState& page = job.page;
  int text_length = std::clamp(page.LineLength, 0, kLineTextLength);
  int margin = std::max(page.LeftMargin, 0);
  int length = std::min({margin + text_length, kLineTextLength, job.output.MaxLineWidth});
  if (job.ToScreen()) length = std::min(length, kScreenLineWidth);
  length = std::max(length, 0);
  int blanks = std::min(margin, length);
  std::string& bytes = job.output.line_bytes;
  bytes.assign(static_cast<size_t>(blanks), ' ');
  bytes.append(page.LineText, 0, static_cast<size_t>(length - blanks));
  if (job.ToScreen()) {
    bytes.append(kScreenLineEnd);
  } else {
    bytes.append(job.PrinterParam(3));
    bytes.append(job.output.ExtraLineFeed);
  }
  job.output.lines_sent = true;
  WriteWithRetry(job, bytes);
}

void WritePageNumberLine(PrintJob& job) {
  int x = static_cast<int>(RoundHalfEven((job.page.TextWidth - 9) / 2.0));
  x = std::max(x, 1);
  // The whole number is written, its minus sign included, however many characters it takes.
  std::string number = IntText(job.page.PageNumber);
  BlankLineText(job.page);
  job.PutText(x, kPageWord);
  job.PutText(x + kPageNumberOffset, number);
  int number_width = std::max(kPageNumberWidth, static_cast<int>(number.size()));
  job.page.LineLength = x + kPageNumberOffset + number_width;
  PrintIndexLine(job);
}

void WriteEject(PrintJob& job) {
  PageState& page = job.page;
  std::string_view eject = job.PrinterParam(4);
  size_t mark = eject.find(kSingleSheetMark);
  if (mark != std::string_view::npos) {
    eject = eject.substr(0, mark);
    if (job.output.OutputKind == output_kind::kPrinter) page.PauseAtNextPage = true;
  }
  int length = job.session.flength;
  if (page.LineOnPage >= length) return;
  if (!eject.empty()) {
    WriteWithRetry(job, eject);
    return;
  }
  while (page.LineOnPage < length) PrintIndexLine(job);
}

void ClosePage(PageState& page) {
  page.LineOnPage = -1;
  // The count stops at the largest page number rather than turn negative, which would skip
  // every page that follows as lying before the first page to print.
  if (page.PageNumber < std::numeric_limits<int16_t>::max()) ++page.PageNumber;
  page.InFooting = false;
}

}  // namespace

void SetPageSide(PrintJob& job) {
  PageState& page = job.page;
  bool even = page.PageNumber % 2 == 0;
  const DecodedOptions& o = job.options;
  page.LeftMargin = (o.OMG == 0 || !even) ? o.IMG : o.OMG;
  page.SkipPage = page.PageNumber < page.FirstPageToPrint || (page.OddPagesOnly && even) ||
                  (page.EvenPagesOnly && !even);
}

void BeginIndexPages(PrintJob& job) {
  PageState& page = job.page;
  const DecodedOptions& o = job.options;
  SetPageSide(job);
  BlankLineText(page);
  if (job.ToScreen()) job.session.screen().SetCursor(1, 1);
  page.LineOnPage = 0;
  WriteLines(job, o.BT, 0);
  WriteCentredLine(job, kProductName);
  WriteCentredLine(job, page.IndexTitle);
  WriteLines(job, 1, 0);
  job.PutText(1, page.HeadingLine);
  WriteLines(job, 1, page.TextWidth);
  WriteLines(job, o.BH, page.TextWidth);
}

void StartPageHeading(PrintJob& job) {
  PageState& page = job.page;
  std::string kept_text = page.LineText;
  int kept_length = page.LineLength;
  BlankLineText(page);
  SetPageSide(job);
  WriteLines(job, job.options.BT, page.TextWidth);
  job.PutText(1, page.HeadingLine);
  WriteLines(job, 1, page.TextWidth);
  WriteLines(job, job.options.BH, page.TextWidth);
  page.LineText = std::move(kept_text);
  page.LineLength = kept_length;
}

void PrintIndexLine(PrintJob& job) {
  PageState& page = job.page;
  ++page.LineOnPage;
  if (page.LineOnPage == 0) {
    StartPageHeading(job);
    ++page.LineOnPage;
  }
  bool abandoned = job.Abandoned();
  if (!abandoned) {
    if (!page.SkipPage) SendLine(job);
    // A user who gave up at a write error is not asked to pause as well.
    if (!job.Abandoned() && job.session.console.PollKey()) PauseOutput(job);
  }
  // Blank even when abandoned: a run that goes on after an abandoned heading starts clean.
  BlankLineText(page);
  page.LineLength = page.TextWidth;
  if (job.ToScreen()) {
    Screen& screen = job.session.screen();
    screen.SetCursor(screen.CursorRow(), 1);
  }
  if (abandoned || page.InFooting) return;
  if (page.LineOnPage > LastLineBeforeFull(job)) EndPage(job);
}

void EndPage(PrintJob& job) {
  PageState& page = job.page;
  const DecodedOptions& o = job.options;
  int length = job.session.flength;
  if (!page.SkipPage) {
    page.InFooting = true;
    page.LineLength = 0;
    if (o.PN) {
      while (page.LineOnPage < length - o.BB - o.BF - 1) PrintIndexLine(job);
      while (page.LineOnPage < length - o.BB - 1) PrintIndexLine(job);
      WritePageNumberLine(job);
    } else {
      while (page.LineOnPage < length - o.BB) PrintIndexLine(job);
    }
    if (!job.ToScreen() && !job.Abandoned()) WriteEject(job);
  }
  ClosePage(page);
  if (page.PauseAtNextPage) {
    page.PauseAtNextPage = false;
    PauseOutput(job);
  }
}

}  // namespace torv
