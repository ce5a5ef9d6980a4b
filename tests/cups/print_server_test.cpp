// The printer path as most users take it: torvridx-headless prints through LPT1: with its default
// "|lp -s" to a real print server (a private one, see print_server.h) whose default printer is a
// PDF printer. The server is sent the pages as a PDF, so the sheets hold one printed page each
// whatever the forms and the printer setup, with each letter of the names as that letter; a raw
// queue gets the printer's bytes unchanged. Skipped where the print server cannot be had.
#include "tests/cups/print_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/cups/installed_programs.h"
#include "tests/cups/pdf_pages.h"
#include "tests/program/headless_harness.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/stand_ins/default_state.h"

namespace torv::testing {
namespace {

constexpr const char* kPrinter = "torvpdf";
// F2 with LPT1: typed over SCRN: (which moves on to the setup number), then the setup number of
// the sample's printer table or, at 132, the forms width typed over; then F1. F5 with labels from
// the REFERENCE file to the printer. The default options want 87 columns: Y goes on past the
// page-width question and, on forms of 80, past the forms-width one; Y starts at the beginning.
constexpr const char* kPrintAtWidth80 = "F2 CtrlEnd \"LPT1:\" F1 F5 2 2 Y Y Y";
constexpr const char* kPrintAtWidth132 = "F2 CtrlEnd \"LPT1:\" Tab \"132\" F1 F5 2 2 Y Y";
constexpr const char* kPrintWithSetup1 = "F2 CtrlEnd \"LPT1:\" \"1\" F1 F5 2 2 Y Y Y";
constexpr const char* kPrintWithSetup2 = "F2 CtrlEnd \"LPT1:\" \"2\" F1 F5 2 2 Y Y";

// A sheet of printed text is far from blank and far from black.
constexpr double kLeastInk = 0.0005;
constexpr double kMostInk = 0.3;

class PrintServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"gs", "pdfinfo", "pdftoppm", "pdftotext"}) {
      if (FindInstalledProgram(tool).empty()) {
        GTEST_SKIP() << tool << " is not installed: scripts/install-deps.sh installs it";
      }
    }
    // A printer the user chose for lp would take the jobs away from the server's default.
    ::unsetenv("LPDEST");
    ::unsetenv("PRINTER");
    Status started = server.Start();
    if (!started.ok()) GTEST_SKIP() << "no print server: " << started.message();
    Status added = server.AddPdfPrinter(kPrinter, /*as_default=*/true);
    ASSERT_TRUE(added.ok()) << added.message();
    box.UnsetEnv("TORVANE_LPT1");  // the default "|lp -s"
  }

  void WriteSample() {
    RunResult written = box.RunProgram("torvsample", {box.dir()});
    ASSERT_EQ(written.exit_status, 0) << written.err;
  }

  // Runs the keys and waits for the job they print on `printer`; its number, 0 when none.
  int Print(const std::string& keys, const std::string& printer = kPrinter) {
    // An earlier job's sheets must not stand in for a job that wrote none.
    std::filesystem::remove(server.OutputPath(printer));
    RunResult run = box.Run(keys);
    EXPECT_EQ(run.exit_status, 0) << run.err;
    if (run.screens.empty() || !run.screens.back().Find("END of REPORT...")) {
      ADD_FAILURE() << "the index did not print to the end:\n" << run.out;
      return 0;
    }
    last_job_ = server.WaitForJob(printer, last_job_);
    return last_job_;
  }

  // The job's sheets as a PDF made from what the printer wrote.
  std::string SheetsOf(int job, const std::string& printer = kPrinter) {
    std::string pdf = box.Path("job" + std::to_string(job) + ".pdf");
    Status made = PostScriptToPdf(box, server.OutputPath(printer), pdf);
    EXPECT_TRUE(made.ok()) << made.message() << server.LogTail();
    return pdf;
  }

  void ExpectInkedFirstSheet(const std::string& pdf) {
    double ink = InkShare(box, pdf, 1);
    EXPECT_GT(ink, kLeastInk) << "the first sheet is blank";
    EXPECT_LT(ink, kMostInk);
  }

  // The text of a PDF as pdftotext reads it.
  std::string PdfText(const std::string& pdf) {
    RunResult run = box.RunProgram(FindInstalledProgram("pdftotext"), {pdf, "-"});
    EXPECT_EQ(run.exit_status, 0) << run.err;
    return run.out;
  }

  // The document the server received for the job, as a PDF file of the sandbox.
  std::string JobDocument(int job) {
    std::string path = box.Path("document" + std::to_string(job) + ".pdf");
    box.WriteFile(path.substr(path.rfind('/') + 1), server.JobText(job));
    return path;
  }

  Sandbox box;
  PrintServer server{box};
  int last_job_ = 0;
};

// The server prints the PDF it is sent exactly, one sheet per printed page, on forms of any width
// and with any printer setup chosen: a setup's control texts are not sent to the server, whose
// printers would take them for the whole job's data.
TEST_F(PrintServerTest, SampleIndexTakesOneSheetPerPageOnAnyFormsAndSetup) {
  struct {
    const char* what;
    const char* keys;
  } cases[] = {
      {"forms width 80", kPrintAtWidth80},
      {"forms width 132", kPrintAtWidth132},
      {"setup 1: 80 columns of pica on 66-line forms", kPrintWithSetup1},
      {"setup 2: 132 columns of condensed print on 88-line forms", kPrintWithSetup2},
  };
  WriteSample();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    box.SetState(DefaultSuiteState());
    int job = Print(c.keys);
    ASSERT_GT(job, 0);
    std::string document = server.JobText(job);
    EXPECT_TRUE(document.starts_with("%PDF-")) << document.substr(0, 40);
    std::string pdf = SheetsOf(job);
    EXPECT_EQ(PdfPageCount(box, pdf), 2) << "the sample's index has two pages, 37 and 38";
    std::string sheets = PdfText(pdf);
    EXPECT_NE(sheets.find("Page 38"), std::string::npos) << sheets;
    EXPECT_NE(sheets.find("Ancestor Report Index"), std::string::npos) << sheets;
    ExpectInkedFirstSheet(pdf);
  }
}

// A raw queue of the server, for a printer that reads its own codes, is reached with "-o raw":
// the server receives the bytes a printer device gets, setup texts, line ends and form feeds
// included, and queues them as raw data.
TEST_F(PrintServerTest, ARawQueueGetsThePrinterBytesUnchanged) {
  ASSERT_TRUE(server.AddRawPrinter("rawq").ok());
  WriteSample();
  box.SetState(DefaultSuiteState());
  box.SetEnv("TORVANE_LPT1", box.Path("DEVICE.OUT"));
  RunResult direct = box.Run(kPrintWithSetup2);
  ASSERT_EQ(direct.exit_status, 0) << direct.err;
  std::string device = box.ReadFile("DEVICE.OUT");
  ASSERT_NE(device.find("\x1B"), std::string::npos) << "setup 2's control texts";
  box.SetState(DefaultSuiteState());
  box.SetEnv("TORVANE_LPT1", "|lp -s -d rawq -o raw");
  int job = Print(kPrintWithSetup2, "rawq");
  ASSERT_GT(job, 0);
  EXPECT_EQ(server.JobText(job), device) << "the job as the server received it";
}

TEST_F(PrintServerTest, NamesWithLettersOutsideAsciiReachTheServerAsThoseLetters) {
  // The PC character set's é (0x82), Å (0x8F), ö (0x94) and ü (0x81).
  dbwriter::Database db;
  int16_t renee = db.AddPerson({.given_names = "Ren\x82"
                                               "e",
                                .surname = "\x8Fngstr\x94m"});
  int16_t jurgen = db.AddPerson({.given_names = "J\x81rgen", .surname = "M\x81ller"});
  db.index.persons = {renee, jurgen};
  db.reference.references = {{.person = renee, .second_number = 1},
                             {.person = jurgen, .second_number = 2}};
  db.reference.last_page = 2;
  ASSERT_TRUE(dbwriter::WriteToFolder(box.dir(), dbwriter::Encode(db)).ok());
  int job = Print(kPrintAtWidth80);
  ASSERT_GT(job, 0);
  std::string text = PdfText(JobDocument(job));
  EXPECT_NE(text.find("\xC3\x85ngstr\xC3\xB6m, Ren\xC3\xA9"
                      "e"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("M\xC3\xBCller, J\xC3\xBCrgen"), std::string::npos) << text;
  std::string pdf = SheetsOf(job);
  EXPECT_EQ(PdfPageCount(box, pdf), 1);
  ExpectInkedFirstSheet(pdf);
}

TEST_F(PrintServerTest, LpdestSendsTheIndexToAnotherPrinterOfTheServer) {
  ASSERT_TRUE(server.AddPdfPrinter("second", /*as_default=*/false).ok());
  box.SetEnv("LPDEST", "second");
  WriteSample();
  int job = Print(kPrintAtWidth80, "second");
  ASSERT_GT(job, 0);
  EXPECT_TRUE(server.EndedJobs(kPrinter).empty());
  EXPECT_EQ(PdfPageCount(box, SheetsOf(job, "second")), 2);
}

}  // namespace
}  // namespace torv::testing
