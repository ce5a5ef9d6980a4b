// Small helpers that every subsystem shares: attribute arithmetic, upper-casing, number texts,
// reading numbers typed into fields, the rounding rule, and the built-in name tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace torv {

// Attribute byte for a foreground 0-31 (16-31 blink) and a background 0-7.
uint8_t AttributeOf(int fg, int bg);
struct Colors {
  int fg = 0;
  int bg = 0;
  bool operator==(const Colors&) const = default;
};
// The inverse of AttributeOf: fg gets 16 added when the blink bit is set.
Colors SplitAttribute(uint8_t attr);

// "a"-"z" to "A"-"Z"; every other byte unchanged.
char UpperChar(char c);
// Decimal digits of a non-negative number, no blank ("7"). Negative values get their minus sign.
std::string IntText(int64_t n);
// A blank, then the digits of an integral non-negative value (" 12").
std::string RealText(double x);
// 1 when the last digit of RealText(x) is odd.
int IsOdd(double x);
// The number in a text typed into a field: blanks anywhere are skipped, then an optional sign and
// digits with at most one point are read up to the first other character; 0 when there is none.
double NumberValue(std::string_view text);
// Rounding to the nearest integer, an exact half going to the even neighbour. Every rounding of
// the program uses it.
int64_t RoundHalfEven(double x);
// A number inside a message: one leading blank (or the minus sign) and one trailing blank.
std::string MessageNumber(int64_t n);
// A stored file name as opened: trailing blanks are not part of the name.
std::string TrimmedName(std::string_view stored);
// Left-justifies text into stored, keeping stored's length (padded with blanks or cut).
void LeftJustifyInto(std::string& stored, std::string_view text);
// Right-aligns text in width columns (blanks in front); a longer text keeps its last width bytes.
std::string RightAligned(std::string_view text, size_t width);

inline constexpr int kReportTypeCount = 10;
// "???", "Jan", ..., "Dec" for 0-12.
std::string_view MonthName(int month);
// The name of report type 1-10; empty for any other value.
std::string_view ReportTypeName(int report_type);

}  // namespace torv
