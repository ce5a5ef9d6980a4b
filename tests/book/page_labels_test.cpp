// The pages PDF (a .pdf report file without --style book) labels each page with the number the
// report prints on it, as the book does with its folios: a viewer's page 37 is page 37, also
// when the run starts at a later page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/book/book_reading.h"
#include "tests/cups/installed_programs.h"
#include "tests/program/headless_harness.h"

namespace torv::testing {
namespace {

// The pages written, from the run's summary: "..., 3 pages written to INDEX.PDF".
int PagesWritten(const std::string& summary) {
  size_t end = summary.find(" page");
  size_t start = summary.rfind(' ', end - 1);
  return std::stoi(summary.substr(start + 1, end - start - 1));
}

TEST(PagesPdfLabels, AreThePrintedPageNumbers) {
  if (FindInstalledProgram("qpdf").empty()) GTEST_SKIP() << "qpdf is not installed";
  Sandbox box;
  ASSERT_EQ(box.RunProgram("torvsample", {"--persons", "300", "--references", "300", box.dir()})
                .exit_status,
            0);
  struct {
    std::vector<std::string> from;
    int first_label;
  } cases[] = {
      {{}, 9},  // the large sample's report ends at page 8
      {{"--from", "11"}, 11},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words = {"print", "--labels", "reference", "--to", "INDEX.PDF"};
    words.insert(words.end(), c.from.begin(), c.from.end());
    RunResult run = box.RunProgram("torvridx", words);
    ASSERT_EQ(run.exit_status, 0) << run.err;
    int pages = PagesWritten(run.err);
    ASSERT_GE(pages, 2) << run.err;
    RunResult qpdf = box.RunProgram(FindInstalledProgram("qpdf"),
                                    {"--json=2", "--json-key=pagelabels", box.Path("INDEX.PDF")});
    std::vector<std::string> expected;
    for (int i = 0; i < pages; ++i) expected.push_back(std::to_string(c.first_label + i));
    EXPECT_EQ(PageLabelsOf(ParseJson(qpdf.out), pages), expected) << run.err;
  }
}

}  // namespace
}  // namespace torv::testing
