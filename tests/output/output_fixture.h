// The common ground of the output tests: a session on a scripted console and a memory file
// system, a print job for report type 1, and a recording stream that can fail chosen writes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "output/page_layout.h"
#include "output/print_job.h"
#include "platform/file_system.h"
#include "session/session.h"
#include "tests/support/scripted_console.h"
#include "tests/support/test_suite_state.h"

namespace torv::testing {

// What a recording stream saw. Write calls listed in failing_calls (counted from 1) fail and
// keep nothing, as a real channel's failed write does.
struct StreamLog {
  std::string bytes;
  std::vector<std::string> writes;
  std::set<int> failing_calls;
  int calls = 0;
  bool closed = false;
  Status close_status;
};

class RecordingStream : public OutputStream {
 public:
  explicit RecordingStream(StreamLog* log) : log_(log) {}
  Status Write(std::string_view bytes) override {
    ++log_->calls;
    if (log_->failing_calls.count(log_->calls) != 0) return Status::IoError("device not ready");
    log_->bytes.append(bytes);
    log_->writes.emplace_back(bytes);
    return Status::Ok();
  }
  Status Close() override {
    log_->closed = true;
    return log_->close_status;
  }

 private:
  StreamLog* log_;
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
      : suite(OutputSuiteState()), session(console, files, suite), job(session, options, 1) {
    session.PlainAttribute = session.RoleAttribute(role::kPlain);
    session.SetRole(role::kPlain);
    session.fwidth = 80;
    session.flength = 66;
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
    job.page.PageNumber = job.page.FirstPageToPrint = 37;
  }

  // An open channel of the given kind that records into log.
  void UseRecordedOutput(int kind) {
    job.output.OutputKind = kind;
    job.output.OutputName = kind == output_kind::kFile ? "INDEX.TXT" : "LPT1:";
    job.output.MaxLineWidth = kind == output_kind::kFile ? 255 : session.fwidth;
    job.output.OutputChannel = std::make_unique<RecordingStream>(&log);
  }

  // The heading and title the index code would set, and the first page begun.
  void BeginPages() {
    job.page.IndexTitle = "Ancestor Report Index";
    job.page.HeadingLine = std::string(job.page.TextWidth, '-');
    job.page.HeadingLine.replace(0, 4, "Name");
    BeginIndexPages(job);
  }

  // Entries "ENTRY n" (n from first), each with "REF" ending at the text width.
  void PrintEntries(int first, int count) {
    for (int n = first; n < first + count; ++n) {
      job.PutText(1, EntryText(n));
      job.PutText(job.page.TextWidth - 2, "REF");
      job.page.LineLength = job.page.TextWidth;
      PrintIndexLine(job);
    }
  }
  static std::string EntryText(int n) { return "ENTRY " + std::to_string(n); }

  // The output split into pages at form feeds, each page into lines at its line end.
  std::vector<std::vector<std::string>> Pages(std::string_view line_end = "\r\n") const {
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
  MemoryFileSystem files;
  SuiteState suite;
  Session session;
  DecodedOptions options;
  PrintJob job;
  StreamLog log;
};

}  // namespace torv::testing
