// The reports' limits: whole generations within the REFERENCE file's reach, the ancestor
// numbers' widths, and trees that loop.
#include "tools/gedcom_import/report_builder.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/gedcom_import/family_tree.h"

namespace torv::gedcom {
namespace {

// A pedigree of `generations` couples above @I0@ in which every person's parents are the couple
// one generation up: generation g has 2^g ancestor numbers but only two persons.
std::string CollapsedPedigree(int generations) {
  std::string text = "0 @I0@ INDI\n1 FAMC @F1@\n";
  for (int g = 1; g <= generations; ++g) {
    std::string husband = "@H" + std::to_string(g) + "@", wife = "@W" + std::to_string(g) + "@";
    text += "0 " + husband + " INDI\n1 SEX M\n0 " + wife + " INDI\n1 SEX F\n";
    text += "0 @F" + std::to_string(g) + "@ FAM\n1 HUSB " + husband + "\n1 WIFE " + wife + "\n";
    if (g == 1) {
      text += "1 CHIL @I0@\n";
    } else {
      text += "1 CHIL @H" + std::to_string(g - 1) + "@\n1 CHIL @W" + std::to_string(g - 1) + "@\n";
    }
  }
  return text;
}

// A line of fathers: @I0@, his father @I1@, ...
std::string FatherLine(int generations) {
  std::string text;
  for (int g = 0; g <= generations; ++g) {
    text += "0 @I" + std::to_string(g) + "@ INDI\n1 SEX M\n";
    if (g < generations) text += "1 FAMC @F" + std::to_string(g) + "@\n";
    if (g > 0) text += "1 FAMS @F" + std::to_string(g - 1) + "@\n";
  }
  for (int g = 0; g < generations; ++g) {
    text += "0 @F" + std::to_string(g) + "@ FAM\n1 HUSB @I" + std::to_string(g + 1) +
            "@\n1 CHIL @I" + std::to_string(g) + "@\n";
  }
  return text;
}

struct Built {
  dbwriter::ReferenceFileSpec reference;
  std::vector<std::string> notes;
};

Built Build(const std::string& text, ReportKind kind) {
  FamilyTree tree;
  Status status = ParseFamilyTree(text, &tree);
  EXPECT_TRUE(status.ok()) << status.message();
  Built built;
  BuildReport(tree, 0, kind, &built.reference, &built.notes);
  return built;
}

TEST(ReportLimits, ReportsKeepWholeGenerationsWithinTheFile) {
  struct {
    const char* what;
    std::string tree;
    ReportKind kind;
    size_t references;
    const char* note;
  } cases[] = {
      // Generations 0 to 13 give 16383 references; generation 14 would bring 16384 more.
      {"collapsed charts", CollapsedPedigree(20), ReportKind::kAncestorCharts, 16383,
       "the Ancestor CHARTs end at generation 13: generation 14 would bring the references past "
       "32765"},
      {"father line report", FatherLine(20), ReportKind::kAncestorReport, 15,
       "the Ancestor Report ends at generation 14: larger ancestor numbers do not fit its 16-bit "
       "field"},
      {"father line charts", FatherLine(60), ReportKind::kAncestorCharts, 53,
       "the Ancestor CHARTs end at generation 52: larger ancestor numbers are not exact in double "
       "precision"},
      {"short line", FatherLine(3), ReportKind::kAncestorCharts, 4, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Built built = Build(c.tree, c.kind);
    EXPECT_EQ(built.reference.references.size(), c.references);
    if (c.note) {
      EXPECT_EQ(built.notes, std::vector<std::string>{c.note});
    } else {
      EXPECT_TRUE(built.notes.empty());
    }
  }
}

TEST(ReportLimits, AncestorNumbersPagesAndChartOrder) {
  Built report = Build(FatherLine(5), ReportKind::kAncestorReport);
  ASSERT_EQ(report.reference.references.size(), 6u);
  const dbwriter::Reference& last = report.reference.references[5];
  EXPECT_EQ(last.first_number, 32);  // the father of the father ... five times
  EXPECT_EQ(last.second_number, 2) << "four ancestors a page";
  EXPECT_EQ(last.offset2, -5);
  EXPECT_EQ(last.offset4, -5);
  EXPECT_EQ(report.reference.last_page, 2);

  // Charts 0-1 (numbers 1, 2, 4, 8), 4-1 (16, 32, 64, 128) and 8-1 (256): three pages.
  Built charts = Build(FatherLine(8), ReportKind::kAncestorCharts);
  ASSERT_EQ(charts.reference.references.size(), 9u);
  EXPECT_EQ(charts.reference.references[8].AncestorNumber, 256.0);
  EXPECT_EQ(charts.reference.last_page, 3);
}

TEST(ReportLimits, ChartsKeepChartOrderOverNumberOrder) {
  // In the collapsed pedigree the charts of generation 4 come root by root: chart 4-1 holds
  // 16, 32, 33, 64 ... before chart 4-2 starts with 17.
  Built charts = Build(CollapsedPedigree(5), ReportKind::kAncestorCharts);
  std::vector<double> numbers;
  for (const auto& reference : charts.reference.references) {
    numbers.push_back(reference.AncestorNumber);
  }
  ASSERT_GE(numbers.size(), 19u);
  EXPECT_EQ(std::vector<double>(numbers.begin() + 15, numbers.begin() + 19),
            (std::vector<double>{16, 32, 33, 17}));
}

TEST(ReportLimits, ATreeThatLoopsEndsEveryReport) {
  // @I1@ is his own father's father.
  std::string text =
      "0 @I1@ INDI\n1 SEX M\n1 FAMC @F1@\n1 FAMS @F2@\n"
      "0 @I2@ INDI\n1 SEX M\n1 FAMC @F2@\n1 FAMS @F1@\n"
      "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 @F2@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n";
  EXPECT_EQ(Build(text, ReportKind::kAncestorCharts).reference.references.size(), 53u);
  EXPECT_EQ(Build(text, ReportKind::kAncestorReport).reference.references.size(), 15u);
  EXPECT_EQ(Build(text, ReportKind::kDescendantReport).reference.references.size(), 2u);

  FamilyTree tree;
  ASSERT_TRUE(ParseFamilyTree(text, &tree).ok());
  dbwriter::RelativeFileSpec relative;
  std::vector<std::string> notes;
  BuildRelativeFile(tree, 0, {1, 2}, &relative, &notes);
  ASSERT_EQ(relative.lines.size(), 2u);  // himself, and @I2@ as his father
  EXPECT_EQ(relative.lines[1].groups.size(), 1u);
}

}  // namespace
}  // namespace torv::gedcom
