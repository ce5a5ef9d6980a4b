/*
 * Checks small shared helpers against literal values: screen attributes, number texts and
 * rounding, fixed-width texts, month names and the report type table. The tests share no state, so
 * they can run in any order. Many of the expected values sit at the edge of a range, such as texts
 * that must be cut and codes just outside the table.
 */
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
  // Foreground 20 is 16 + 4: the 16 becomes bit 128 and the 4 stays in the low bits, giving 132.
  EXPECT_EQ(AttributeOf(20, 0), 132) << "16-31 set the blink bit";
  EXPECT_EQ(SplitAttribute(132), (Colors{20, 0}));
  EXPECT_EQ(SplitAttribute(255), (Colors{31, 7}));
  // Splitting and joining must be exact inverses for all 256 bytes, so that no bit is lost.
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

  // Ties go to the even neighbour: 22.5 falls to 22, while 23.5 rises to 24.
  EXPECT_EQ(RoundHalfEven(22.5), 22);
  EXPECT_EQ(RoundHalfEven(23.5), 24);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(0.49999), 0);
  EXPECT_EQ(RoundHalfEven(NumberValue(std::string(400, '9'))), 9'200'000'000'000'000'000)
      << "a number beyond every integer is held at the end of the range";
}

TEST(NumberValue, TypedTexts) {
  // Spaces are skipped wherever they stand, and reading stops at the first character that cannot
  // continue the number: "1e5" gives 1, as no exponent is read.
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
  // The target keeps its 14 characters: a shorter text is padded, a longer one loses its end.
  // RightAligned drops the front instead.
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

// The table is read by position: a row out of its place would give a report another's name.
TEST(ReportTypes, OnlyTypesOneToTenAreFoundEachUnderItsOwnCode) {
  for (int code = -1; code <= 12; ++code) {
    SCOPED_TRACE(code);
    const ReportType* type = FindReportType(code);
    // Fatal on a mismatch, since the checks below dereference the pointer.
    ASSERT_EQ(type != nullptr, code >= 1 && code <= 10);
    if (type == nullptr) {
      EXPECT_EQ(ReportTypeName(code), "");
      continue;
    }
    EXPECT_EQ(type->code, code);
    EXPECT_EQ(ReportTypeName(code), type->name);
    EXPECT_FALSE(type->name.empty());
  }
  // A descendant chart is stored as 7 (chart positions) or 8 (numbers).
  EXPECT_EQ(ReportTypeName(7), ReportTypeName(8));
  EXPECT_NE(FindReportType(7)->reference_form, FindReportType(8)->reference_form);
}

}  // namespace
}  // namespace torv
