// The typeset report read back with the PDF tools: the text and where each word stands must be
// the text report's, the PC character set comes back as its letters, the document names the
// index and the program, the text stands centred on the system's paper, a page is inked; and the
// fonts that cannot serve are refused. Skipped where the PDF tools are not installed.
#include "pdf/pdf_page_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "pdf/pdf_font.h"
#include "pdf/pdf_page_geometry.h"
#include "platform/font_files.h"
#include "platform/paper.h"
#include "tests/cups/installed_programs.h"
#include "tests/cups/pdf_pages.h"
#include "tests/output/pdf_reading.h"
#include "tests/program/headless_harness.h"
#include "tests/support/scoped_environment.h"

namespace torv::testing {
namespace {

std::string ReadSourceFile(const std::string& name) {
  std::ifstream in(std::string(TORV_SOURCE_DIR) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Pages 37 to 41 of an index printed with mirror margins (7 inside, 2 outside) on forms of 66.
std::vector<PageLines> GoldenPages() {
  return TextPages(ReadSourceFile("tests/index/golden/pages_37_to_41.txt"));
}

PdfPageSetup ReportSetup(int forms_length = 66) {
  return {.forms_width = 80,
          .forms_length = forms_length,
          .title = "Ancestor Report Index",
          .creator = "torvridx 1.0.0",
          .font_file = "",
          .paper = std::nullopt};
}

struct Typeset {
  Status finished;
  std::string bytes;
};

// The pages through a writer as a print run sends them: the columns the lines use when the run
// tells them, the lines, the eject, the page end.
Typeset TypesetPages(const std::vector<PageLines>& pages, const PdfPageSetup& setup,
                     std::optional<ColumnSpan> text = std::nullopt) {
  std::unique_ptr<PageWriter> writer;
  Status made = MakePdfPageWriter(setup, &writer);
  EXPECT_TRUE(made.ok()) << made.message();
  if (!made.ok()) return {made, ""};
  if (text) writer->FitColumns(text->first, text->last);
  std::string out;
  writer->Begin(out);
  for (const PageLines& page : pages) {
    for (const std::string& line : page) writer->Line(line, out);
    writer->Eject("\f", out);
    writer->PageEnd(out);
  }
  Status finished = writer->Finish(out);
  return {finished, out};
}

// The geometry the writer uses for the machine's font.
PdfPageGeometry GeometryFor(const PdfPageSetup& setup) {
  std::string font_file;
  EXPECT_TRUE(FindMonospacedFont(&font_file).ok());
  PdfFont font;
  EXPECT_TRUE(PdfFont::Load(font_file, &font).ok());
  return PdfGeometryFor(setup.paper.value_or(SystemPaper()), setup.forms_width, setup.forms_length,
                        {1, setup.forms_width}, font.advance_per_em());
}

class PdfPageWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"pdftotext", "pdfinfo", "pdftoppm"}) {
      if (FindInstalledProgram(tool).empty()) {
        GTEST_SKIP() << tool << " is not installed: scripts/install-deps.sh installs it";
      }
    }
  }

  std::string Save(const Typeset& typeset) {
    EXPECT_TRUE(typeset.finished.ok()) << typeset.finished.message();
    box.WriteFile("INDEX.PDF", typeset.bytes);
    return box.Path("INDEX.PDF");
  }

  std::string Tool(const char* tool, const std::vector<std::string>& args) {
    RunResult run = box.RunProgram(FindInstalledProgram(tool), args);
    EXPECT_EQ(run.exit_status, 0) << tool << ": " << run.err;
    return run.out;
  }

  // pdftotext -layout, told the pitch and cut to the forms, so that columns count from the
  // forms' first column.
  std::vector<PageLines> LaidOutText(const std::string& pdf, const PdfPageGeometry& page) {
    std::ostringstream pitch;
    pitch.precision(17);
    pitch << page.pitch;
    int left = static_cast<int>(page.left);
    return TextPages(
        Tool("pdftotext", {"-layout", "-fixed", pitch.str(), "-x", std::to_string(left), "-y", "0",
                           "-W", std::to_string(static_cast<int>(page.paper_width) - left), "-H",
                           std::to_string(static_cast<int>(page.paper_height)), pdf, "-"}));
  }

  Sandbox box;
};

// On every paper: the line spacing and the pitch change with it, the text does not.
TEST_F(PdfPageWriterTest, TextComesBackPageByPageAndLineByLine) {
  std::vector<PageLines> golden = GoldenPages();
  ASSERT_EQ(golden.size(), 5u);
  for (const char* paper : {"a4", "letter", "a5", "legal"}) {
    SCOPED_TRACE(paper);
    PdfPageSetup setup = ReportSetup();
    setup.paper = PaperNamed(paper);
    std::string pdf = Save(TypesetPages(golden, setup));
    std::vector<PageLines> text = LaidOutText(pdf, GeometryFor(setup));
    ASSERT_EQ(text.size(), golden.size());
    for (size_t i = 0; i < golden.size(); ++i) {
      EXPECT_EQ(AsLaidOutText(text[i]), AsLaidOutText(golden[i])) << "page " << i + 1;
    }
  }
}

TEST_F(PdfPageWriterTest, EveryWordStandsAtItsLineAndColumn) {
  std::vector<PageLines> golden = GoldenPages();
  std::string pdf = Save(TypesetPages(golden, ReportSetup()));
  std::vector<PageLines> placed =
      PagesFromWordBoxes(Tool("pdftotext", {"-bbox", pdf, "-"}), GeometryFor(ReportSetup()));
  ASSERT_EQ(placed.size(), golden.size());
  for (size_t i = 0; i < golden.size(); ++i) {
    EXPECT_EQ(placed[i], Trimmed(golden[i])) << "page " << i + 1;
  }
  // The mirror margins: names start after 7 blanks on odd pages and 2 on even ones.
  EXPECT_EQ(placed[0][7].find("Smith"), 7u);
  EXPECT_EQ(placed[1][4].find("Smith"), 2u);
}

TEST_F(PdfPageWriterTest, PcCharacterSetComesBackAsItsLetters) {
  std::vector<PageLines> pages = {{"",
                                   "  M\x81ller, \x8F"
                                   "sa   Caf\x82   Stra\xE1"
                                   "e   \xC9\xCD\xBB \x01 \xAB"}};
  std::string pdf = Save(TypesetPages(pages, ReportSetup()));
  PdfPageGeometry page = GeometryFor(ReportSetup());
  const PageLines letters = {"", "  Müller, Åsa   Café   Straße   ╔═╗ ☺ ½"};
  std::vector<PageLines> text = LaidOutText(pdf, page);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(AsLaidOutText(text[0]), AsLaidOutText(letters));
  EXPECT_EQ(PagesFromWordBoxes(Tool("pdftotext", {"-bbox", pdf, "-"}), page),
            std::vector<PageLines>{letters});
}

TEST_F(PdfPageWriterTest, DocumentInfoNamesTheIndexAndTheProgram) {
  PdfPageSetup setup = ReportSetup();
  setup.title = "Anc\x82tres Index";
  std::string info = Tool("pdfinfo", {Save(TypesetPages(GoldenPages(), setup))});
  EXPECT_EQ(PdfInfoField(info, "Title"), "Ancétres Index");
  EXPECT_EQ(PdfInfoField(info, "Creator"), "torvridx 1.0.0");
  EXPECT_EQ(PdfInfoField(info, "Pages"), "5");
}

struct PaperCase {
  const char* papersize;  // the system's paper, as PAPERSIZE names it
  const char* page_size;  // pdfinfo's "Page size"
  int forms_width;
  int forms_length;
};

class PdfPaperTest : public PdfPageWriterTest, public ::testing::WithParamInterface<PaperCase> {};

// A page with every cell of the forms after an inside margin of 8 written, measured from its
// word boxes: the text, not the forms with its blank margin, stands in the middle (the sheet's
// margins were once 1.05 in and 0.35 in). The glyphs' boxes stand a little above and below their
// lines, by the font's ascent and descent: the top and bottom margins are measured to within a
// quarter of a line.
TEST_P(PdfPaperTest, TextStandsCentredOnTheSystemsPaperWithHalfInchMargins) {
  const PaperCase& c = GetParam();
  constexpr int kInsideMargin = 8;
  ScopedEnvironment papersize("PAPERSIZE", c.papersize);
  PdfPageSetup setup = ReportSetup(c.forms_length);
  setup.forms_width = c.forms_width;
  PageLines full(c.forms_length,
                 std::string(kInsideMargin, ' ') + std::string(c.forms_width - kInsideMargin, 'W'));
  std::string pdf = Save(TypesetPages({full}, setup, ColumnSpan{kInsideMargin + 1, c.forms_width}));
  std::string info = Tool("pdfinfo", {pdf});
  EXPECT_EQ(PdfInfoField(info, "Page size"), c.page_size);
  std::vector<std::vector<WordBox>> pages = WordBoxes(Tool("pdftotext", {"-bbox", pdf, "-"}));
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<WordBox>& lines = pages[0];
  ASSERT_EQ(lines.size(), static_cast<size_t>(c.forms_length));
  PdfPageGeometry page = GeometryFor(setup);
  double left = 1e9, right = 1e9;
  for (const WordBox& line : lines) {
    left = std::min(left, line.x_min);
    right = std::min(right, page.paper_width - line.x_max);
  }
  double pitch = (lines[0].x_max - lines[0].x_min) / (c.forms_width - kInsideMargin);
  double line_spacing = (lines.back().y_min - lines.front().y_min) / (c.forms_length - 1);
  double top = lines.front().y_min;
  double bottom = page.paper_height - lines.back().y_max;
  EXPECT_NEAR(left, right, 0.1);
  EXPECT_GE(left, 36 - 0.1);
  EXPECT_NEAR(top, bottom, line_spacing / 4);
  EXPECT_GE(top, 36 - line_spacing / 4);
  EXPECT_GE(bottom, 36 - line_spacing / 4);
  // Scaled to fit: the forms, margin included, reach the printable area at the sides or at the
  // top and bottom.
  EXPECT_LE(std::min(left - kInsideMargin * pitch, top), 36 + line_spacing / 4);
}

INSTANTIATE_TEST_SUITE_P(PapersAndForms, PdfPaperTest,
                         ::testing::Values(PaperCase{"a4", "595.276 x 841.89 pts (A4)", 80, 66},
                                           PaperCase{"a4", "595.276 x 841.89 pts (A4)", 132, 88},
                                           PaperCase{"letter", "612 x 792 pts (letter)", 80, 66},
                                           PaperCase{"letter", "612 x 792 pts (letter)", 132, 88},
                                           PaperCase{"a5", "419.528 x 595.276 pts", 80, 66},
                                           PaperCase{"a5", "419.528 x 595.276 pts", 132, 88},
                                           PaperCase{"legal", "612 x 1008 pts", 80, 66},
                                           PaperCase{"legal", "612 x 1008 pts", 132, 88}),
                         [](const ::testing::TestParamInfo<PaperCase>& param) {
                           const PaperCase& c = param.param;
                           return std::string(c.papersize) + "_" + std::to_string(c.forms_width) +
                                  "x" + std::to_string(c.forms_length);
                         });

TEST_F(PdfPageWriterTest, FirstPageIsInked) {
  std::string pdf = Save(TypesetPages(GoldenPages(), ReportSetup()));
  double ink = InkShare(box, pdf, 1);
  EXPECT_GT(ink, 0.002);  // a page of printed text is far from blank
  EXPECT_LT(ink, 0.3);    // and far from black
}

TEST_F(PdfPageWriterTest, EveryWrittenPageIsOnePdfPage) {
  struct Case {
    const char* what;
    std::vector<PageLines> ended;  // pages closed with PageEnd
    PageLines open;                // lines of a last page that Finish has to show
    int pages;
  };
  const Case cases[] = {
      {"no page at all: one blank page", {}, {}, 1},
      {"pages ended before Finish", {{"a"}, {"b"}}, {}, 2},
      {"a last page that was not ended", {{"a"}}, {"b"}, 2},
      {"a last page of blank lines that was not ended", {{"a"}}, {"", ""}, 2},
      {"a page of blank lines", {{"", ""}, {"a"}}, {}, 2},
  };
  for (const Case& c : cases) {
    std::unique_ptr<PageWriter> writer;
    ASSERT_TRUE(MakePdfPageWriter(ReportSetup(), &writer).ok());
    std::string out;
    writer->Begin(out);
    for (const PageLines& page : c.ended) {
      for (const std::string& line : page) writer->Line(line, out);
      writer->PageEnd(out);
    }
    for (const std::string& line : c.open) writer->Line(line, out);
    EXPECT_TRUE(writer->Finish(out).ok()) << c.what;
    std::string pdf = Save({Status::Ok(), out});
    EXPECT_EQ(PdfInfoField(Tool("pdfinfo", {pdf}), "Pages"), std::to_string(c.pages)) << c.what;
  }
}

TEST_F(PdfPageWriterTest, LineLongerThanTheFormsLeavesTheOtherLinesInPlace) {
  std::string longest(255, 'W');
  PageLines page = {"   Smith, Person 1", longest, "   Smith, Person 2"};
  std::string pdf = Save(TypesetPages({page}, ReportSetup()));
  std::vector<PageLines> placed =
      PagesFromWordBoxes(Tool("pdftotext", {"-bbox", pdf, "-"}), GeometryFor(ReportSetup()));
  ASSERT_EQ(placed.size(), 1u);
  ASSERT_EQ(placed[0].size(), 3u);
  EXPECT_EQ(placed[0][0], page[0]);
  EXPECT_EQ(placed[0][1].substr(0, 80), longest.substr(0, 80));  // at least the forms' width
  EXPECT_EQ(placed[0][2], page[2]);
}

TEST(PdfPageWriter, HandsOverTheDocumentAsItIsMade) {
  std::unique_ptr<PageWriter> writer;
  ASSERT_TRUE(MakePdfPageWriter(ReportSetup(), &writer).ok());
  std::string out;
  writer->Begin(out);
  writer->Line("       Smith, Person 1", out);
  writer->PageEnd(out);
  EXPECT_EQ(out.substr(0, 5), "%PDF-");  // the first page is out before the report ends
  size_t first_page = out.size();
  writer->Line("       Smith, Person 2", out);
  writer->PageEnd(out);
  EXPECT_GT(out.size(), first_page);
  EXPECT_TRUE(writer->Finish(out).ok());
  EXPECT_EQ(out.substr(out.size() - 6), "%%EOF\n");
}

TEST(PdfPageWriter, AbandonedRunEndsWithoutFinish) {
  std::unique_ptr<PageWriter> writer;
  ASSERT_TRUE(MakePdfPageWriter(ReportSetup(), &writer).ok());
  std::string out;
  writer->Begin(out);
  writer->Line("       Smith, Person 1", out);
  writer.reset();  // the run gave up at a write error: nothing more is asked of the writer
  SUCCEED();
}

TEST(PdfPageWriter, RefusesFontsThatCannotServe) {
  std::string mono;
  ASSERT_TRUE(FindMonospacedFont(&mono).ok());
  std::string proportional =
      (std::filesystem::path(mono).parent_path() / "DejaVuSans.ttf").string();
  ASSERT_TRUE(std::filesystem::exists(proportional)) << proportional;
  std::string not_a_font = std::string(TORV_SOURCE_DIR) + "/tests/index/golden/pages_37_to_41.txt";
  struct Case {
    std::string font_file;
    std::string reason;
  };
  const Case cases[] = {
      {proportional, "the font " + proportional + " is not monospaced"},
      {not_a_font, "the font " + not_a_font + " cannot be read"},
      {"/nonexistent/font.ttf", "the font /nonexistent/font.ttf cannot be read"},
  };
  for (const Case& c : cases) {
    PdfPageSetup setup = ReportSetup();
    setup.font_file = c.font_file;
    std::unique_ptr<PageWriter> writer;
    Status made = MakePdfPageWriter(setup, &writer);
    EXPECT_EQ(made.code(), Status::Code::kInvalid) << c.font_file;
    EXPECT_EQ(made.message().substr(0, c.reason.size()), c.reason);
    EXPECT_EQ(writer, nullptr);
  }
}

TEST(PdfPageWriter, FormsOfAnySizeMakeADocument) {
  for (auto [width, length] : {std::pair{1, 1}, std::pair{255, 32767}, std::pair{32767, 1}}) {
    PdfPageSetup setup = ReportSetup(length);
    setup.forms_width = width;
    std::unique_ptr<PageWriter> writer;
    ASSERT_TRUE(MakePdfPageWriter(setup, &writer).ok()) << width << "x" << length;
    std::string out;
    writer->Begin(out);
    writer->Line(std::string(255, 'W'), out);
    writer->Line("  Smith", out);
    Status finished = writer->Finish(out);
    EXPECT_TRUE(finished.ok()) << width << "x" << length << ": " << finished.message();
  }
}

TEST(PdfPageWriter, RefusesFormsWithoutColumnsOrLines) {
  for (auto [width, length] : {std::pair{0, 66}, std::pair{80, 0}, std::pair{80, -1}}) {
    PdfPageSetup setup = ReportSetup(length);
    setup.forms_width = width;
    std::unique_ptr<PageWriter> writer;
    Status made = MakePdfPageWriter(setup, &writer);
    EXPECT_FALSE(made.ok()) << width << "x" << length;
    EXPECT_EQ(writer, nullptr);
  }
}

}  // namespace
}  // namespace torv::testing
