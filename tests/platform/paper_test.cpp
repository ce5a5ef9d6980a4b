// The system's paper through the machine's paper configuration: PAPERSIZE first, then the
// papersize file (PAPERCONF names a private one here), A4 when neither names a known paper.
#include "platform/paper.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/scoped_environment.h"

namespace torv {
namespace {

// Points per millimetre, at 72 points and 25.4 mm to the inch: 210 mm is about 595.28 points.
constexpr double kMm = 72 / 25.4;

TEST(PaperNamed, KnowsTheCommonPapersInAnyCase) {
  struct Case {
    const char* name;
    const char* canonical;
    double width;
    double height;
  };
  const Case cases[] = {
      {"a4", "a4", 210 * kMm, 297 * kMm},
      {"A5", "a5", 148 * kMm, 210 * kMm},
      {"Letter", "letter", 612, 792},
      {"legal", "legal", 612, 1008},
  };
  for (const Case& c : cases) {
    std::optional<Paper> paper = PaperNamed(c.name);
    ASSERT_TRUE(paper.has_value()) << c.name;
    EXPECT_EQ(paper->name, c.canonical);
    // Half a point of tolerance would also accept sizes rounded to whole points, such as 595 by
    // 842 for A4.
    EXPECT_NEAR(paper->width, c.width, 0.5) << c.name;
    EXPECT_NEAR(paper->height, c.height, 0.5) << c.name;
  }
}

TEST(PaperNamed, GivesNothingForAnUnknownName) {
  EXPECT_FALSE(PaperNamed("").has_value());
  // The name is matched whole: a trailing blank is not trimmed.
  EXPECT_FALSE(PaperNamed("a4 ").has_value());
  EXPECT_FALSE(PaperNamed("napkin").has_value());
}

class SystemPaperTest : public ::testing::Test {
 protected:
  // A papersize file holding text, for PAPERCONF to name.
  std::string PapersizeFile(const std::string& text) {
    // The running test's name is part of the path, so tests of this fixture do not overwrite each
    // other's file.
    std::string path = ::testing::TempDir() + "papersize_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the path is returned.
    std::ofstream(path) << text;
    return path;
  }
};

TEST_F(SystemPaperTest, PapersizeComesBeforeThePapersizeFile) {
  // The file names a different paper from PAPERSIZE, so the result tells which of the two was
  // used.
  ScopedEnvironment file("PAPERCONF", PapersizeFile("a5\n"));
  ScopedEnvironment size("PAPERSIZE", "letter");
  EXPECT_EQ(SystemPaper().name, "letter");
}

TEST_F(SystemPaperTest, ThePapersizeFileNamesThePaperWhenPapersizeIsUnset) {
  // The comment line is passed over, and Legal comes back under its lower-case name.
  ScopedEnvironment file("PAPERCONF", PapersizeFile("# the site's paper\nLegal\n"));
  ScopedEnvironment size("PAPERSIZE", std::nullopt);
  Paper paper = SystemPaper();
  EXPECT_EQ(paper.name, "legal");
  EXPECT_DOUBLE_EQ(paper.height, 1008);
}

TEST_F(SystemPaperTest, IsA4WhenNothingOrAnUnknownPaperIsSet) {
  ScopedEnvironment file("PAPERCONF", ::testing::TempDir() + "no_such_papersize");
  {
    // The block ends this setting before PAPERSIZE is set again below.
    ScopedEnvironment size("PAPERSIZE", std::nullopt);
    Paper paper = SystemPaper();
    EXPECT_EQ(paper.name, "a4");
    // Tighter than the tolerance for named papers: a width rounded to 595 would be 0.28 off and
    // fail here.
    EXPECT_NEAR(paper.width, 210 * kMm, 0.01);
    EXPECT_NEAR(paper.height, 297 * kMm, 0.01);
  }
  ScopedEnvironment size("PAPERSIZE", "napkin");
  EXPECT_EQ(SystemPaper().name, "a4");
}

}  // namespace
}  // namespace torv
