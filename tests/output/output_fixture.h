// The common ground of the output tests: a session on a scripted console, a memory file system
// and printer ports in memory (which can record what they open), a print job for report type 1
// that talks through the screen's dialog, and a recording stream that can fail chosen writes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "index/index_columns.h"
#include "output/page_fit.h"
#include "output/print_job.h"
#include "output/print_range.h"
#include "output/select_output.h"
#include "platform/file_system.h"
#include "platform/printer_ports.h"
#include "screens/screen_print_dialog.h"
#include "screens/screen_stream.h"
#include "session/session.h"
#include "tests/support/scripted_console.h"
#include "tests/support/test_suite_state.h"

namespace torv::testing {

// What a recording stream saw. Write calls listed in failing_calls (counted from 1) fail and
// keep nothing; those in failing_after fail after taking that many bytes, as a disk that fills up.
struct StreamLog {
  std::string bytes;
  std::vector<std::string> writes;
  std::set<int> failing_calls;
  std::map<int, size_t> failing_after;
  int calls = 0;
  bool closed = false;
  bool cancelled = false;  // dropped, so that a spooler would print nothing
  Status close_status;
};

class RecordingStream : public OutputStream {
 public:
  explicit RecordingStream(StreamLog* log) : log_(log) {}
  Status Write(std::string_view bytes, size_t* written) override {
    *written = 0;
    ++log_->calls;
    if (log_->failing_calls.count(log_->calls) != 0) return Status::IoError("device not ready");
    if (auto partial = log_->failing_after.find(log_->calls); partial != log_->failing_after.end()) {
      *written = std::min(partial->second, bytes.size());
      log_->bytes.append(bytes.substr(0, *written));
      log_->writes.emplace_back(bytes.substr(0, *written));
      return Status::IoError("disk full");
    }
    log_->bytes.append(bytes);
    log_->writes.emplace_back(bytes);
    *written = bytes.size();
    return Status::Ok();
  }
  Status Close() override {
    log_->closed = true;
    return log_->close_status;
  }
  void Cancel() override { log_->cancelled = true; }

 private:
  StreamLog* log_;
};

// The outputs that the program's own channels open, each recorded in a log of its own in the
// order opened, while `record` is set; the memory files and ports work as they are otherwise.
struct OpenedOutputs {
  bool record = false;
  std::vector<std::string> targets;         // every recorded path or port tried, in order
  std::deque<StreamLog> logs;               // stable addresses for the streams
  std::function<void(StreamLog&)> on_open;  // sets up each new log, as a failing write
  Status Record(const std::string& target, std::unique_ptr<OutputStream>* out) {
    targets.push_back(target);
    logs.emplace_back();
    if (on_open) on_open(logs.back());
    *out = std::make_unique<RecordingStream>(&logs.back());
    return Status::Ok();
  }
};

class RecordedFiles : public MemoryFileSystem {
 public:
  explicit RecordedFiles(OpenedOutputs& outputs) : outputs_(outputs) {}
  Status CreateOutput(const std::string& path, std::unique_ptr<OutputStream>* out) override {
    if (!outputs_.record) return MemoryFileSystem::CreateOutput(path, out);
    if (failing().count(path) != 0) {
      outputs_.targets.push_back(path);
      return Status::IoError(path + ": cannot create");
    }
    return outputs_.Record(path, out);
  }

 private:
  OpenedOutputs& outputs_;
};

class RecordedPorts : public MemoryPrinterPorts {
 public:
  explicit RecordedPorts(OpenedOutputs& outputs) : outputs_(outputs) {}
  Status Open(const Device& device, std::unique_ptr<OutputStream>* out) override {
    if (!outputs_.record) return MemoryPrinterPorts::Open(device, out);
    if (port(device.name).refuses_open)
      return Status::IoError(std::string(device.name) + ": off line");
    return outputs_.Record(std::string(device.name), out);
  }

 private:
  OpenedOutputs& outputs_;
};

// The test settings block with lines that end in CR LF, pages in a form feed, and the report file
// INDEX.TXT.
inline SuiteState OutputSuiteState() {
  SuiteState suite = TestSuiteState();
  suite.PrinterParams[3] = "\r\n";
  suite.PrinterParams[4] = "\f";
  suite.FileNames[slot::kReportFile] = "INDEX.TXT     ";
  return suite;
}

class OutputTest : public ::testing::Test {
 protected:
  OutputTest()
      : suite(OutputSuiteState()),
        session(console, files, suite, ports),
        context(ScreenPrintContext(session)) {
    NewJob();
    session.PlainAttribute = session.RoleAttribute(role::kPlain);
    session.SetRole(role::kPlain);
    context.forms_width = 80;
    context.forms_length = 66;
  }

  // The page options of the worked example: NW 30, ID, BD, PN, PW 80, IMG 7, OMG 2, BT 2, BH 1,
  // BF 1, BB 3, first page 37.
  void UseExampleOptions() {
    options = DecodedOptions{};
    options.NW = 30;
    options.ID = options.BD = options.PN = true;
    options.PW = 80;
    options.IMG = 7;
    options.OMG = 2;
    options.BT = 2;
    options.BH = 1;
    options.BF = 1;
    options.BB = 3;
    options.FP = 37;
    job().SetPageRange({.first_page = 37});
  }
  // Pages numbered from `number` on, printed from that page.
  void NumberPagesFrom(int16_t number) {
    options.FP = number;
    job().SetPageRange({.first_page = number});
  }
  void PrintFromTheStart() { job().SetPageRange({.first_page = 0}); }

  // An open channel of the given kind that records into log.
  void UseRecordedOutput(OutputKind kind) {
    std::string_view name = kind == OutputKind::kFile ? "INDEX.TXT" : "LPT1:";
    EXPECT_TRUE(job()
                    .StartOutput(ResolveDestination(context, KindOf(kind), name),
                                 std::make_unique<RecordingStream>(&log))
                    .ok());
  }

  // The page fitted for the options' columns and a reference column of `reference_width`, as
  // the index task fits it and gives it to the job().
  Outcome Fit(int reference_width, bool rid_first = false) {
    const DestinationKind* kind = job().destination().kind;
    FormsToFit forms{context.forms_width, context.forms_length,
                     kind != nullptr && kind->checks_forms_width};
    FitResult fitted =
        FitPage(options, NeedsOf(options, rid_first, reference_width), forms, dialog);
    if (fitted.outcome == Outcome::kDone) UseTextWidth(fitted.fit.text_width);
    fit = fitted.fit;
    return fitted.outcome;
  }
  void UseTextWidth(int width) {
    fit.text_width = width;
    job().SetPageFit(fit);
  }
  int TextWidth() const { return job_->page_fit().text_width; }

  // The heading and title the index code would set, and the first page begun.
  void BeginPages() {
    heading = std::string(static_cast<size_t>(TextWidth()), '-');
    heading.replace(0, 4, "Name");
    job().BeginIndexPages("Ancestor Report Index", heading);
  }

  // Entries "ENTRY n" (n from first), each with "REF" ending at the text width; the answer to
  // the last one is kept.
  void PrintEntries(int first, int count) {
    for (int n = first; n < first + count; ++n) {
      LineText line;
      line.Put(1, EntryText(n));
      line.Put(TextWidth() - 2, "REF");
      last_answer = job().PrintLine(line.First(TextWidth()));
    }
  }
  static std::string EntryText(int n) { return "ENTRY " + std::to_string(n); }

  // What was sent once the pending bytes have gone out.
  const std::string& Sent() {
    job().FlushWithRetry();
    return log.bytes;
  }
  // The output split into pages at form feeds, each page into lines at its line end.
  std::vector<std::vector<std::string>> Pages(std::string_view line_end = "\r\n") {
    job().FlushWithRetry();
    std::vector<std::vector<std::string>> pages(1);
    std::string_view rest = log.bytes;
    while (!rest.empty()) {
      if (rest.front() == '\f') {
        pages.emplace_back();
        rest.remove_prefix(1);
        continue;
      }
      size_t end = rest.find(line_end);
      if (end == std::string_view::npos) {
        pages.back().emplace_back(rest);
        break;
      }
      pages.back().emplace_back(rest.substr(0, end));
      rest.remove_prefix(end + line_end.size());
    }
    if (pages.back().empty()) pages.pop_back();
    return pages;
  }

  ScriptedConsole console;
  OpenedOutputs outputs;
  RecordedFiles files{outputs};
  RecordedPorts ports{outputs};
  SuiteState suite;
  Session session;
  ScreenPrintDialog dialog{session};
  DecodedOptions options;
  PrintContext context;  // the forms: 80 columns, 66 lines
  // A fresh job for report type 1, on the fixture's context, dialog and options.
  void NewJob() { UseDialog(dialog); }
  // A fresh job that asks and tells through `other` (a recording dialog) instead.
  void UseDialog(PrintDialog& other) {
    job_ = std::make_unique<PrintJob>(context, other, options, *FindReportType(1));
  }
  PrintJob& job() { return *job_; }

  std::unique_ptr<PrintJob> job_;
  PageFit fit;  // as Fit last found it
  PrintAnswer last_answer = PrintAnswer::kGoOn;
  std::string heading;  // as BeginPages set it
  StreamLog log;
};

}  // namespace torv::testing
