#include "session/attributes.h"
#include "session/number_text.h"
#include "session/text_fields.h"
#include "session/month_names.h"
#include "session/report_types.h"

#include <gtest/gtest.h>

namespace torv {
namespace {

TEST(SharedHelpers, AttributesCharactersNumbersAndRounding) {
  EXPECT_EQ(AttributeOf(14, 1), 30);
  EXPECT_EQ(AttributeOf(20, 0), 132) << "16-31 set the blink bit";
  EXPECT_EQ(SplitAttribute(132), (Colors{20, 0}));
  EXPECT_EQ(SplitAttribute(255), (Colors{31, 7}));
  for (int attr = 0; attr < 256; ++attr) {
    Colors c = SplitAttribute(static_cast<uint8_t>(attr));
    EXPECT_EQ(AttributeOf(c.fg, c.bg), attr);
  }

  EXPECT_EQ(UpperChar('q'), 'Q');
  EXPECT_EQ(UpperChar('Q'), 'Q');
  EXPECT_EQ(UpperChar('1'), '1');
  EXPECT_EQ(UpperChar(96), 96);
  EXPECT_EQ(UpperChar(123), 123);
  EXPECT_EQ(UpperChar('\x82'), '\x82') << "accented letters stay as they are";

  EXPECT_EQ(IntText(0), "0");
  EXPECT_EQ(RealText(12), " 12");
  EXPECT_EQ(IsOdd(7), 1);
  EXPECT_EQ(IsOdd(10), 0);

  EXPECT_EQ(RoundHalfEven(22.5), 22);
  EXPECT_EQ(RoundHalfEven(23.5), 24);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(0.49999), 0);
  EXPECT_EQ(RoundHalfEven(NumberValue(std::string(400, '9'))), 9'200'000'000'000'000'000)
      << "a number beyond every integer is held at the end of the range";
}

TEST(NumberValue, TypedTexts) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"1 2", 12},    {"12A", 12},  {"A1", 0},      {"", 0},     {"     ", 0},
      {"-3.5", -3.5}, {"+7", 7},    {"1.2.3", 1.2}, {"- 4", -4}, {" 0 4 0", 40},
      {"-", 0},       {".", 0},     {"-.5", -0.5},  {"5.", 5},   {"+-3", 0},
      {"1+2", 1},     {"300", 300}, {"0.1", 0.1},   {"7 -", 7},  {"1e5", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(SharedHelpers, TextsOfFixedWidth) {
  std::string stored = "SAMPLE.NAM    ";
  LeftJustifyInto(stored, "A.NAM");
  EXPECT_EQ(stored, "A.NAM         ");
  LeftJustifyInto(stored, "A_VERY_LONG_NAME.NAM");
  EXPECT_EQ(stored, "A_VERY_LONG_NA");
  EXPECT_EQ(TrimmedName("SAMPLE.NAM    "), "SAMPLE.NAM");
  EXPECT_EQ(TrimmedName("    "), "");
  EXPECT_EQ(RightAligned("66", 3), " 66");
  EXPECT_EQ(RightAligned("1234", 3), "234");
  EXPECT_EQ(MessageNumber(5), " 5 ");
  EXPECT_EQ(MessageNumber(-5), "-5 ");
  EXPECT_EQ(MonthName(0), "???");
  EXPECT_EQ(MonthName(12), "Dec");
  EXPECT_EQ(MonthName(13), "");
}

TEST(ReportTypes, NamesTitlesAndReferenceColumns) {
  struct Case {
    int code;
    std::string_view name;
    std::string_view title;
    int reference_width;
  } cases[] = {
      {1, "Ancestor Report", "Ancestor Report Index", 11},
      {4, "Ancestor CHARTs", "Ancestor Chart Index", 23},
      {5, "Family Group Reports", "Family Group Reports Index", 10},
      {6, "Ancestor MAP", "Ancestor MAP Index", 5},
      {8, "Descendant CHART", "Descendant CHART Index", 11},
      {10, "Family Path CHART", "Family Path CHART Index", 11},
  };
  for (const Case& c : cases) {
    const ReportType* type = FindReportType(c.code);
    ASSERT_NE(type, nullptr) << c.code;
    EXPECT_EQ(type->code, c.code);
    EXPECT_EQ(type->name, c.name);
    EXPECT_EQ(type->index_title, c.title);
    EXPECT_EQ(type->reference_width, c.reference_width) << c.code;
  }
  EXPECT_EQ(ReportTypeName(7), ReportTypeName(8));
  EXPECT_EQ(FindReportType(0), nullptr);
  EXPECT_EQ(FindReportType(11), nullptr);
  EXPECT_EQ(ReportTypeName(11), "");
}

}  // namespace
}  // namespace torv
