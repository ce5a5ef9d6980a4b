// A report file or a printer port whose name ends in ".pdf" gets the index typeset as a PDF: the
// same run as a text report, page for page and line for line, as real text with the document's
// title and creator, on the system's paper; and a run given up on leaves no document behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pdf/pdf_font.h"
#include "pdf/pdf_page_geometry.h"
#include "platform/font_files.h"
#include "platform/paper.h"
#include "settings/index_options.h"
#include "tests/cups/installed_programs.h"
#include "tests/cups/pdf_pages.h"
#include "tests/output/pdf_reading.h"
#include "tests/program/headless_harness.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/stand_ins/default_state.h"

namespace torv::testing {
namespace {

namespace fs = std::filesystem;
namespace pos = option_position;

class PdfOutput : public SandboxTest {
 protected:
  void SetUp() override {
    for (const char* tool : {"pdftotext", "pdfinfo", "pdftoppm"}) {
      if (FindInstalledProgram(tool).empty()) {
        GTEST_SKIP() << tool << " is not installed: scripts/install-deps.sh installs it";
      }
    }
    // 150 persons over three pages; one name holds letters outside ASCII (é, Å in the PC set).
    dbwriter::Database db;
    for (int i = 1; i <= 150; ++i) {
      std::string given = i == 1 ? "Ren\x82 \x8F" "ke" : "Person " + std::to_string(i);
      int16_t person = db.AddPerson({.given_names = given, .surname = "Lee"});
      db.index.persons.push_back(person);
      db.reference.references.push_back({.person = person, .second_number = int16_t(i)});
    }
    db.reference.last_page = 10;
    ASSERT_TRUE(dbwriter::WriteToFolder(box.dir(), dbwriter::Encode(db)).ok());
    OptionRecord options = DefaultOptionRecord(80);
    options[pos::kNW - 1] = 36;  // the columns and the margins fill the 80 columns
    options[pos::kIMG - 1] = 0;
    options[pos::kOMG - 1] = 4;  // mirror margins: 0 on odd pages, 4 on even ones
    SuiteState state = DefaultSuiteState();
    state.FileNames[0] = "LPT1:         ";
    state.ProgramOptions[4] = std::string(options.begin(), options.end());
    box.SetState(state);
    box.SetEnv("PAPERSIZE", "letter");
  }

  // F5 to the report file `name` (labels from the REFERENCE file, the full report from its start).
  void PrintToFile(const std::string& name) {
    // A PDF file is asked whether it holds the pages or the book: "1", the pages.
    std::string pages = name.ends_with(".PDF") ? "1 " : "";
    RunResult run = box.Run("F5 2 3 CtrlEnd \"" + name + "\" Enter " + pages + "1 Y Enter F9");
    EXPECT_EQ(run.exit_status, 0) << run.err;
  }

  std::string Tool(const char* tool, const std::vector<std::string>& args) {
    RunResult run = box.RunProgram(FindInstalledProgram(tool), args);
    EXPECT_EQ(run.exit_status, 0) << tool << ": " << run.err;
    return run.out;
  }

  // The page of forms of 80 columns by 66 lines on letter paper in the machine's font.
  static PdfPageGeometry Forms() {
    std::string font_file;
    EXPECT_TRUE(FindMonospacedFont(&font_file).ok());
    PdfFont font;
    EXPECT_TRUE(PdfFont::Load(font_file, &font).ok());
    return PdfGeometryFor(*PaperNamed("letter"), 80, 66, {1, 80}, font.advance_per_em());
  }
  // The PDF's pages as its word boxes place them on the forms.
  std::vector<PageLines> PdfPages(const std::string& name) {
    return PagesFromWordBoxes(Tool("pdftotext", {"-bbox", box.Path(name), "-"}), Forms());
  }
  // The PDF's pages as pdftotext -layout gives them, told the pitch and cut to the forms.
  std::vector<PageLines> LaidOutPages(const std::string& name) {
    PdfPageGeometry page = Forms();
    int left = static_cast<int>(page.left);
    return TextPages(Tool("pdftotext", {"-layout", "-fixed", std::to_string(page.pitch), "-x",
                                        std::to_string(left), "-y", "0", "-W",
                                        std::to_string(static_cast<int>(page.paper_width) - left),
                                        "-H", std::to_string(static_cast<int>(page.paper_height)),
                                        box.Path(name), "-"}));
  }
};

TEST_F(PdfOutput, AReportFileEndingInPdfHoldsTheTextReportTypeset) {
  PrintToFile("INDEX.TXT");
  PrintToFile("INDEX.PDF");
  std::vector<PageLines> text = TextPages(box.ReadFile("INDEX.TXT"));
  std::vector<PageLines> pdf = PdfPages("INDEX.PDF");
  std::vector<PageLines> laid_out_pages = LaidOutPages("INDEX.PDF");
  ASSERT_EQ(text.size(), 3u);
  ASSERT_EQ(pdf.size(), text.size());
  ASSERT_EQ(laid_out_pages.size(), text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The PC character set's letters come back as their Unicode letters.
    PageLines expected = Trimmed(text[i]);
    for (std::string& line : expected) {
      if (size_t at = line.find("Ren\x82 \x8F" "ke"); at != std::string::npos) {
        line.replace(at, 8, "Ren\xC3\xA9 \xC3\x85ke");
      }
    }
    EXPECT_EQ(Trimmed(pdf[i]), expected) << "page " << i + 1;
    // pdftotext -layout leaves out the empty lines above a page's text and shortens gaps.
    EXPECT_EQ(AsLaidOutText(laid_out_pages[i]), AsLaidOutText(expected)) << "page " << i + 1;
  }
  std::string laid_out = Tool("pdftotext", {"-layout", box.Path("INDEX.PDF"), "-"});
  EXPECT_NE(laid_out.find("Lee, Ren\xC3\xA9 \xC3\x85ke"), std::string::npos) << "searchable text";
  std::string info = Tool("pdfinfo", {box.Path("INDEX.PDF")});
  EXPECT_EQ(PdfInfoField(info, "Title"), "Ancestor Report Index");
  EXPECT_EQ(PdfInfoField(info, "Creator"), "torvridx 1.0.0");
  EXPECT_EQ(PdfInfoField(info, "Pages"), "3");
  EXPECT_NE(PdfInfoField(info, "Page size").find("letter"), std::string::npos)
      << PdfInfoField(info, "Page size");
  EXPECT_GT(InkShare(box, box.Path("INDEX.PDF"), 1), 0.0);
}

TEST_F(PdfOutput, APrinterPortLeadingToAPdfPathGetsThePdf) {
  box.SetEnv("TORVANE_LPT1", box.Path("PRINTED.PDF"));
  RunResult run = box.Run("F5 2 2 1 Y Enter F9");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  std::string info = Tool("pdfinfo", {box.Path("PRINTED.PDF")});
  EXPECT_EQ(PdfInfoField(info, "Pages"), "3");
}

// An inside margin of 8 on every page (once 1.05 in against 0.35 in on the right): the text
// block, not the forms with its blank margin, stands in the middle of the sheet, so the product
// name centred in it does too (it stands 1.5 columns left of the block's middle).
TEST_F(PdfOutput, TextAfterAnInsideMarginStandsInTheMiddleOfTheSheet) {
  OptionRecord options = DefaultOptionRecord(80);
  options[pos::kNW - 1] = 33;  // 72 columns, which the page holds after the margin
  options[pos::kIMG - 1] = 8;
  options[pos::kOMG - 1] = 0;
  SuiteState state = box.ReadState();
  state.ProgramOptions[4] = std::string(options.begin(), options.end());
  box.SetState(state);
  PrintToFile("INDEX.PDF");
  std::string font_file;
  ASSERT_TRUE(FindMonospacedFont(&font_file).ok());
  PdfFont font;
  ASSERT_TRUE(PdfFont::Load(font_file, &font).ok());
  PdfPageGeometry page =
      PdfGeometryFor(*PaperNamed("letter"), 80, 66, {9, 80}, font.advance_per_em());
  std::vector<std::vector<WordBox>> pages =
      WordBoxes(Tool("pdftotext", {"-bbox", box.Path("INDEX.PDF"), "-"}));
  ASSERT_FALSE(pages.empty());
  ASSERT_FALSE(pages[0].empty());
  const WordBox& product = pages[0][0];
  EXPECT_EQ(product.text, "Torvane");
  double middle = (product.x_min + product.x_max) / 2;
  EXPECT_NEAR(middle, page.paper_width / 2 - 1.5 * page.pitch, 0.25 * page.pitch);
}

// The print server's client gets the pages as a PDF, whatever the printer setup: the setup's
// control texts are for a printer spoken to directly, which the server's printers are not.
TEST_F(PdfOutput, ThePrintServersClientGetsThePagesAsAPdfWithoutTheSetupTexts) {
  PrintToFile("INDEX.PDF");
  box.UnsetEnv("TORVANE_LPT1");  // the default: "|lp -s"
  box.WriteFile("lp",
                "#!/bin/sh\necho \"$@\" > lp.args\ncat > lp.in\n"
                "echo 'request id is torvpdf-7 (1 file(s))'\n");
  ASSERT_EQ(std::system(("chmod +x '" + box.Path("lp") + "'").c_str()), 0);
  box.SetEnv("PATH", box.dir() + ":" + std::getenv("PATH"));
  // A printer setup that resets the printer and selects its pica pitch before the first page.
  SuiteState state = box.ReadState();
  state.PrinterParams[1] = "\x1B@";
  state.PrinterParams[2] = "\x1BP";
  box.SetState(state);
  RunResult run = box.Run("F5 2 2 1 Y screen Enter F9");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  ASSERT_FALSE(run.screens.empty());
  // The server's answer, which names the job, follows the end of the report.
  EXPECT_TRUE(run.screens.back().Find("END of REPORT... request id is torvpdf-7 (1 file(s))"))
      << run.out;
  EXPECT_EQ(box.ReadFile("lp.args"), "-s\n");
  std::string printed = box.ReadFile("lp.in");
  EXPECT_TRUE(printed.starts_with("%PDF-")) << printed.substr(0, 40);
  box.WriteFile("LP.PDF", printed);
  EXPECT_EQ(PdfPages("LP.PDF"), PdfPages("INDEX.PDF"));
}

TEST_F(PdfOutput, ThePaperIsTheOneThePapersizeFileNames) {
  if (getenv("PAPERSIZE") != nullptr) GTEST_SKIP() << "PAPERSIZE is set for the whole test run";
  box.UnsetEnv("PAPERSIZE");
  box.WriteFile("papersize", "a5\n");
  box.SetEnv("PAPERCONF", box.Path("papersize"));
  PrintToFile("INDEX.PDF");
  std::string info = Tool("pdfinfo", {box.Path("INDEX.PDF")});
  EXPECT_EQ(PdfInfoField(info, "Page size"), "419.528 x 595.276 pts");
}

// Esc at a pause after the heading (a give-up within the heading lets the run go on): the run is
// given up, and neither the document nor a part of it is left.
TEST_F(PdfOutput, ARunGivenUpLeavesNoDocument) {
  std::string pauses;
  for (int line = 1; line <= 7; ++line) pauses += "~Space Enter ";  // the first page's heading
  RunResult run =
      box.Run("F5 2 3 CtrlEnd \"INDEX.PDF\" Enter 1 1 Y " + pauses + "~Space Esc Enter F9");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(box.dir())) {
    names.push_back(entry.path().filename().string());
  }
  for (const std::string& name : names) {
    EXPECT_EQ(name.find("PDF"), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace torv::testing
