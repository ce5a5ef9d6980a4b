// The printer path as most users take it: torvridx-headless prints through LPT1: with its default
// "|lp -s" to a real print server (a private one, see print_server.h) whose default printer is a
// PDF printer. The PDF must hold one sheet per printed page, and the server must have received
// each letter of the names as that letter. Skipped where the print server cannot be had.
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
// F2 with LPT1: typed over SCRN: (which moves on to the setup number), at 132 also typed over
// the forms width, then F1; F5 with labels from the REFERENCE file to the printer. The default
// options want 87 columns: Y goes on past the page-width question and, on forms of 80, past the
// forms-width one; Y starts at the beginning.
constexpr const char* kPrintAtWidth80 = "F2 CtrlEnd \"LPT1:\" F1 F5 2 2 Y Y Y";
constexpr const char* kPrintAtWidth132 = "F2 CtrlEnd \"LPT1:\" Tab \"132\" F1 F5 2 2 Y Y";

// A sheet of printed text is far from blank and far from black.
constexpr double kLeastInk = 0.0005;
constexpr double kMostInk = 0.3;

int PrintedPages(std::string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\f'));
}

// The longest line of the text in bytes, without its line end and the form feed before it.
size_t WidestLine(std::string_view text) {
  size_t widest = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.front() == '\f') line.remove_prefix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    widest = std::max(widest, line.size());
    start = end + 1;
  }
  return widest;
}

class PrintServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"gs", "pdfinfo", "pdftoppm"}) {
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

  Sandbox box;
  PrintServer server{box};
  int last_job_ = 0;
};

// The text filter prints 10 characters to the inch, 82 columns and 70 lines on the PDF printer's
// A4 page. A longer line is not cut but wrapped onto the next line, so a page with lines wider
// than the sheet grows past it and spills onto another sheet; 17 to the inch holds 140 columns.
TEST_F(PrintServerTest, SampleIndexTakesOneSheetPerPageWhileItsLinesFitTheSheet) {
  struct {
    const char* what;
    const char* keys;
    const char* lpt1;  // TORVANE_LPT1, or empty for the default
    size_t widest;     // the longest line the server received
    bool fits;
  } cases[] = {
      {"forms width 80: the program cuts the lines at 80", kPrintAtWidth80, "", 80, true},
      {"forms width 132: 87-column lines wrap and the pages spill over", kPrintAtWidth132, "", 87,
       false},
      {"forms width 132 at 17 characters to the inch", kPrintAtWidth132, "|lp -s -o cpi=17", 87,
       true},
  };
  WriteSample();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    box.SetState(DefaultSuiteState());
    if (*c.lpt1 == '\0') {
      box.UnsetEnv("TORVANE_LPT1");
    } else {
      box.SetEnv("TORVANE_LPT1", c.lpt1);
    }
    int job = Print(c.keys);
    ASSERT_GT(job, 0);
    std::string text = server.JobText(job);
    int pages = PrintedPages(text);
    EXPECT_EQ(pages, 2) << "the sample's index has two pages, 37 and 38";
    EXPECT_NE(text.find("Page 38"), std::string::npos);
    EXPECT_EQ(WidestLine(text), c.widest);
    std::string pdf = SheetsOf(job);
    if (c.fits) {
      EXPECT_EQ(PdfPageCount(box, pdf), pages);
    } else {
      EXPECT_GT(PdfPageCount(box, pdf), pages);
    }
    ExpectInkedFirstSheet(pdf);
  }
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
  // The PDF's fonts need not give their letters back to a text extractor: the spooled text shows
  // what the server was sent.
  std::string text = server.JobText(job);
  EXPECT_NE(text.find("\xC3\x85ngstr\xC3\xB6m, Ren\xC3\xA9"
                      "e"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("M\xC3\xBCller, J\xC3\xBCrgen"), std::string::npos) << text;
  std::string pdf = SheetsOf(job);
  EXPECT_EQ(PdfPageCount(box, pdf), PrintedPages(text));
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
