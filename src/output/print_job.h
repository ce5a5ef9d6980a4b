// The state of one print run that the output code owns, from the choice of destination to the
// end of the report: where the lines go (OutputState), how the page is fitted and which pages
// are wanted (PageState), the line being composed, the pages as they are laid out, and whether
// the user has given up. The job is the sink of its pages: it sends their lines to the channel,
// with the write-error prompt, and tests the keyboard after every line for a pause.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "output/destination.h"
#include "output/line_text.h"
#include "output/output_channel.h"
#include "output/page_writer.h"
#include "output/pagination.h"
#include "output/print_context.h"
#include "output/print_dialog.h"
#include "platform/file_system.h"
#include "session/report_types.h"
#include "settings/index_options.h"

namespace torv {

// How a print run opens its destination's channel.
using ChannelOpener =
    std::function<Status(const Destination& destination, std::unique_ptr<OutputStream>*)>;

struct OutputState {
  // Its kind is null before the choice, and when it was cancelled.
  Destination destination;
  // The open destination, the screen included; closed before the choice and after the end.
  OutputChannel channel;
  std::unique_ptr<PageWriter> writer;  // what the pages become for the channel
  bool lines_sent = false;             // a line of the index has gone to the channel
};

struct PageState {
  int TextWidth = 0;  // T
  int ColumnGap = 0;  // G
  PageRange range;    // the first page to print starts as the first page number
  std::string HeadingLine;
  std::string IndexTitle;
  LineText line;                // the index line being composed
  int LineLength = 0;           // how much of it is written; T after every line
  bool WriteAbandoned = false;  // the user gave up at a write error
};

class PrintJob : public PageSink, public WaitWatcher {
 public:
  PrintJob(PrintContext& context, PrintDialog& dialog, DecodedOptions& options,
           const ReportType& type);
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  PrintContext& context;
  PrintDialog& dialog;
  DecodedOptions& options;  // widened NW and PW live here for the run
  const ReportType& type;
  int16_t first_page_number;  // the page number of the first page, FP
  bool rid_first = false;     // the INDEX file's first sort key is RID: the RID column is shown
  bool name_order = false;    // the INDEX file's first sort key is the name
  OutputState output;
  PageState page;
  ChannelOpener open_channel;  // the program's own channels unless a test puts others in place
  // The user gave up: nothing more is written and the index loop stops. It holds from a
  // question's Esc (or "N"), a pause's Esc or a write error given up on.
  bool abandoned = false;
  int pages_written = 0;  // pages of which a line was written

  const Destination& destination() const { return output.destination; }
  bool ToScreen() const {
    return output.destination.kind != nullptr && output.destination.kind->screen;
  }
  // "Printing " + the report type's name + " Index", centred on the message line.
  LineMessage PrintingStatus() const;

  // Lays out the first page (the paginator is made here) and prints the composed line of
  // page.LineLength characters; afterwards the line is blank and its length T.
  void BeginIndexPages();
  void PrintIndexLine();
  // Whether the writer takes the entries field by field, and one entry for it after its lines.
  bool TakesEntries() const { return output.writer && output.writer->TakesEntries(); }
  void PrintEntry(BookEntry entry);
  // Closes the last page, ends the channel (a failure there gets the write-error prompt) and
  // shows "END of REPORT...".
  void EndReport();
  // When the print task ends: a channel that got no index line is dropped, so a spooler prints
  // nothing; one that got lines (the run stopped early) is ended with all of them.
  void CloseOutput();
  // The pause where printing stands, unless the user has given up.
  void Pause();
  // After the heading: a give-up while it was written does not stop the entries.
  void ResumeAfterHeading() { abandoned = false; }
  // Takes the destination's opened stream as the channel, with the writer for its pages, and
  // sends the start of the output; false when that cannot be sent (the channel is dropped).
  bool StartOutput(const Destination& destination, std::unique_ptr<OutputStream> stream);
  // Sends what is pending, with the write-error prompt until it is written or the user gives up
  // (what was pending is then dropped).
  bool FlushWithRetry();
  // Ends the channel without sending what a spooler would print.
  void DiscardChannel();
  // The page number and line where printing stands.
  PausePoint Where() const;
  // The number of the last page laid out, written or skipped; first_page_number - 1 before the
  // first page.
  int16_t LastPageLaidOut() const;
  // What the destination answered when its channel was ended (a print server's job name).
  const std::string& Receipt() const { return output.channel.receipt(); }

  // PageSink.
  void Line(std::string_view page_line) override;
  void Eject(std::string_view eject) override;
  void TestKeyboard() override;
  void PageEnd() override;
  void PauseAtTopOfPage() override { Pause(); }
  bool Abandoned() const override { return abandoned; }

  // WaitWatcher: a printer that does not take the output.
  bool KeepWaiting(int waited_ms) override;

 private:
  PageLayout Layout() const;
  // The pages of the run, laid out with the settings as they stand when the first line comes.
  Paginator& Pages();
  // Sends what the writer made: at once for the screen, else when the buffer is full.
  void Send();
  void GiveUpWriting();
  void FinishChannel();

  std::optional<Paginator> pages_;
  bool printer_waited_ = false;  // the dialog was told of a printer that did not take the output
  bool page_begun_ = false;      // a line of the page being laid out has been written
};

}  // namespace torv
