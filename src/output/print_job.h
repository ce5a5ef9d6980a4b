// One print run from the choice of destination to the end of the report. The job holds where the
// lines go (the destination, its channel and the writer of its pages), the page fit and the range
// of pages wanted, and lays the index lines it is handed out in pages. It is the sink of its
// pages: it sends their lines to the channel, with the write-error prompt, and tests the keyboard
// after every line for a pause. Every call that prints answers whether printing goes on or the
// user has given up.
//
// The lines come whole from the index, which composes them; a format that sets the index itself
// (the book) has an entry sink beside its page writer, which gets each entry's fields as well, by
// PrintEntry after its lines.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "entries/entry_sink.h"
#include "output/destination.h"
#include "output/output_channel.h"
#include "output/page_fit.h"
#include "output/page_writer.h"
#include "output/pagination.h"
#include "output/print_context.h"
#include "output/print_dialog.h"
#include "platform/file_system.h"
#include "session/outcome.h"
#include "session/report_types.h"
#include "settings/index_options.h"

namespace torv {

// What a line or a keyboard test comes to.
enum class PrintAnswer { kGoOn, kGivenUp };

class PrintJob : private PageSink, private WaitWatcher {
 public:
  // The options are read as they stand when they are needed; FP is the first page's number, and
  // the first page to print until a range is set.
  PrintJob(PrintContext& context, PrintDialog& dialog, const DecodedOptions& options,
           const ReportType& type);
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  PrintContext& context() const { return context_; }
  PrintDialog& dialog() const { return dialog_; }
  const DecodedOptions& options() const { return options_; }
  const ReportType& type() const { return type_; }
  // "Printing " + the report type's name + " Index", centred on the message line.
  LineMessage PrintingStatus() const;

  // Takes the destination's opened stream as the channel, with the writer for its pages, and
  // sends the start of the output; the failure when the writer cannot be made (its message_id
  // EngineMessage::kPagesCannotBeMade, the message the writer's reason) or the start cannot be sent
  // (the channel is dropped and the job has no destination).
  Status StartOutput(const Destination& destination, std::unique_ptr<OutputStream> stream);
  // Ends the channel without sending what a spooler would print.
  void DropAfterWriteFailure();
  void DiscardChannel();
  // The destination; its kind is null before one is open.
  const Destination& destination() const { return output_.destination; }
  bool HasOpenChannel() const { return output_.channel.is_open(); }

  void SetPageFit(const PageFit& fit) { fit_ = fit; }
  const PageFit& page_fit() const { return fit_; }
  void SetPageRange(const PageRange& range) { range_ = range; }
  // The INDEX file is sorted by name: a book gets letter headings and "see" lines.
  void SetNameOrder(bool name_order) { name_order_ = name_order; }
  const PageRange& page_range() const { return range_; }

  // Lays out the first page with the title and the column heading (the paginator is made here)
  // and sends it. A give-up while the heading is written does not stop the entries.
  void BeginIndexPages(std::string_view title, std::string_view heading);
  // An index line, beginning a page first when none is begun and ending a full page.
  PrintAnswer PrintLine(std::string_view text);
  // Whether the output takes the entries field by field, and one entry for it, after its lines.
  bool TakesEntries() const { return output_.entries != nullptr; }
  PrintAnswer PrintEntry(BookEntry entry);
  // A person passed over costs no output, so the keyboard is tested for a pause instead.
  PrintAnswer PassOver();
  // Closes the last page, ends the channel (a failure there gets the write-error prompt) and
  // shows "END of REPORT...". Given up when the user gave up or a write was given up on.
  PrintAnswer EndReport();
  // When the print task ends: a channel that got no index line is dropped, so a spooler prints
  // nothing; one that got lines (the run stopped early) is ended with all of them.
  void CloseOutput();
  // Sends what is pending, with the write-error prompt until it is written or the user gives up
  // (what was pending is then dropped).
  bool FlushWithRetry();

  // The page number and line where printing stands.
  PausePoint Where() const;
  // The number of the first page, FP.
  int16_t first_page_number() const { return options_.FP; }
  // The number of the last page laid out, written or skipped; the first page's number - 1
  // before the first page.
  int16_t LastPageLaidOut() const;
  // The write failure the user gave up on (kCancelled when the destination itself gave up, as
  // a reader that went away); ok when none.
  const Status& write_failure() const { return write_failure_; }
  // What a print that was given up came to: failed when its failure was told (a write error at
  // its prompt, the end of a document or the close, a printer given up while it took nothing),
  // abandoned when the user gave up at a pause or the destination stopped taking output.
  Outcome GivenUpOutcome() const {
    return write_given_up_ && failure_told_ ? Outcome::kFailed : Outcome::kAbandoned;
  }
  // What the destination answered when its channel was ended (a print server's job name).
  const std::string& Receipt() const { return output_.channel.receipt(); }
  // Pages of which a line was written.
  int pages_written() const { return pages_written_; }

 private:
  struct OutputState {
    Destination destination;
    OutputChannel channel;  // the open destination, the screen included
    std::unique_ptr<PageWriter> writer;
    EntrySink* entries = nullptr;  // the writer's own sink for the entries, if it has one
    bool lines_sent = false;  // a line of the index has gone to the channel
  };

  // PageSink.
  void Line(std::string_view page_line) override;
  void Eject(std::string_view eject) override;
  PauseRequest TestKeyboard() override;
  void PageEnd() override;
  PauseRequest PauseAtTopOfPage() override { return Pause(); }
  bool Abandoned() const override { return given_up_; }
  // WaitWatcher: a printer that does not take the output.
  bool KeepWaiting(int waited_ms) override;

  // What the open destination's row says of it; `before_open` before one is open.
  bool KindSays(bool DestinationKind::*property, bool before_open = false) const {
    return destination().kind != nullptr ? destination().kind->*property : before_open;
  }
  PageLayout Layout() const;
  PrintAnswer Answer() const { return given_up_ ? PrintAnswer::kGivenUp : PrintAnswer::kGoOn; }
  // The pause where printing stands, unless the user has given up.
  PauseRequest Pause();
  // Sends what the writer made: at once when the kind sends each line, else when the buffer is
  // full.
  void Send();
  void GiveUpWriting(const Status& failure);
  // The one end of the channel: a report that ended keeps what it printed (finished when it is
  // complete), or is dropped when it got no line or its document is not finished; the last of
  // it is sent and the channel closed, and a failure there is told unless the user gave up.
  void CloseChannel(bool report_complete);

  PrintContext& context_;
  PrintDialog& dialog_;
  const DecodedOptions& options_;
  const ReportType& type_;
  OutputState output_;
  PageFit fit_;
  PageRange range_;
  std::optional<Paginator> pages_;
  // The user gave up: nothing more is written and the index stops. It holds from a pause's Esc
  // or a write error given up on.
  bool given_up_ = false;
  bool write_given_up_ = false;  // the user gave up at a write error
  Status write_failure_;
  bool failure_told_ = false;      // the dialog told the write failure given up on
  bool printer_given_up_ = false;  // the dialog stopped waiting for a printer
  bool printer_waited_ = false;  // the dialog was told of a printer that did not take the output
  bool page_begun_ = false;      // a line of the page being laid out has been written
  bool name_order_ = false;
  int pages_written_ = 0;
};

}  // namespace torv
