// Everything a print run asks or tells its user, behind one interface: the questions before the
// index is printed, the progress texts, the failures, and the pause, the write-error prompt and
// the end of the report while it prints. The screen answers through the message line and the
// keyboard (ScreenPrintDialog); a run from a script answers from its arguments. The print steps
// decide what to ask and what follows from the answer; the dialog only asks and tells.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "output/destination_kinds.h"
#include "output/output_messages.h"

namespace torv {

enum class PageChoice { kAll, kOddOnly, kEvenOnly };
// What a PDF report file holds: the report's pages, or the index set as a book.
enum class PdfStyle { kPages, kBook };

enum class PauseAnswer {
  kGoOn,
  kGoOnAndStopAtNextPage,  // PgDn: stop again at the top of the next page
  kGiveUp,
};

// Where printing stands at a pause.
struct PausePoint {
  int16_t page = 0;
  int16_t line = -1;  // -1 at the top of a page, before it is begun
};

class PrintDialog {
 public:
  virtual ~PrintDialog() = default;

  // "1) RELATIVE File  2) REFERENCE File": true for the RELATIVE file.
  virtual bool LabelsFromRelativeFile() = 0;
  // A text that says what is being done; nothing to answer.
  virtual void ShowProgress(const LineMessage& progress) = 0;
  // The index is about to be printed: its status, and for a report on the program's own screen
  // that screen made ready for it.
  virtual void StartPrinting(const LineMessage& printing, bool on_screen) = 0;
  // A data file's failure, as the data files return it (its message's text, DataMessageOf for
  // which message it is, the machine's reason); the task ends after it.
  virtual void ShowDataFailure(const Status& failure) = 0;

  // The destination question; nullopt when the user cancels.
  virtual std::optional<OutputKind> AskDestination() = 0;
  // The report file name, edited from the stored one; nullopt when the user cancels. The text is
  // the edit field's width, blanks included.
  virtual std::optional<std::string> AskReportFileName(std::string_view stored) = 0;
  // For a report file whose name ends in ".pdf": its pages or the book; nullopt when the user
  // cancels.
  virtual std::optional<PdfStyle> AskPdfStyle() = 0;
  // A destination that cannot be opened or prepared, and why.
  virtual void ShowOpenFailure(std::string_view output_name, const Status& failure) = 0;

  // A question whose "N" or Esc gives up; true to go on.
  virtual bool AskToContinue(const LineMessage& question) = 0;
  // The forms-width question was answered "go on": lines of `needed_columns` are cut to the
  // forms' width. The screen has shown the numbers in the question already.
  virtual void ShowLinesCut(int needed_columns, int forms_width) {
    (void)needed_columns;
    (void)forms_width;
  }
  // Settings that no page can be made with; the print does not start.
  virtual void ShowRefusal(const LineMessage& refusal) = 0;
  // Which pages; nullopt when the user cancels.
  virtual std::optional<PageChoice> AskWhichPages() = 0;
  // Whether to start at the beginning; nullopt when the user cancels.
  virtual std::optional<bool> AskStartAtBeginning() = 0;
  // The first page to print, from the current one; nullopt on Esc.
  virtual std::optional<int16_t> AskFirstPage(int16_t current) = 0;

  // While printing: whether a key was pressed (it is taken), the pause it asks for, and the
  // write-error prompt (true to try the write again; the failure of a document's end or of the
  // close, which cannot be tried again, is told by it and its answer not read) with the
  // failure, whose cause is what the
  // destination itself said of it when it said anything (a spooler's own error text). `printing`
  // is the status that the message line shows again when printing goes on.
  virtual bool KeyPressed() = 0;
  virtual PauseAnswer Pause(const PausePoint& where, const LineMessage& printing) = 0;
  virtual bool AskToRetryWrite(std::string_view output_name, const Status& failure,
                               const LineMessage& printing) = 0;
  // The write given up on dropped the report, and the file it would have replaced is kept.
  virtual void ShowOldFileKept(std::string_view output_name) = 0;
  // The printer has not taken the output for `waited_ms`: true to go on waiting.
  virtual bool KeepWaitingForPrinter(int waited_ms) = 0;
  // The page now being printed, under the printing status.
  virtual void ShowPagePrinted(const LineMessage& printing, int16_t page) = 0;
  // "END of REPORT...", with what the destination answered when it was closed (a print server's
  // job name; empty for none), acknowledged.
  virtual void EndOfReport(std::string_view receipt) = 0;
};

}  // namespace torv
