/*
 * Converts between numbers, text and attribute bytes, and looks up built-in names. The functions
 * keep no state and need no order of calls. None reports an error: odd input gets a fallback such
 * as 0, an empty name or a cut text.
 */
#include "shell/shared_helpers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace torv {

uint8_t AttributeOf(int fg, int bg) {
  // Bits 0-3 hold the colour, 4-6 the background and 7 the blink: fg 17 on bg 2 gives 1 + 128 + 32
  // = 161, which SplitAttribute takes back to 17 and 2.
  return static_cast<uint8_t>((fg % 16) + 128 * ((fg / 16) % 2) + 16 * (bg % 8));
}

Colors SplitAttribute(uint8_t attr) {
  return Colors{attr % 16 + (attr >= 128 ? 16 : 0), (attr % 128) / 16};
}

char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

std::string IntText(int64_t n) { return std::to_string(n); }

std::string RealText(double x) {
  char text[64];
  std::snprintf(text, sizeof text, " %.0f", std::fabs(x));
  return text;
}

int IsOdd(double x) {
  std::string text = RealText(x);
  // The digit is that of the rounded text, so 2.6 counts as 3 and is odd.
  return (text.back() - '0') % 2;
}

double NumberValue(std::string_view text) {
  std::string number;  // the sign, digits and point that make the number, blanks left out
  bool started = false;
  bool point = false;
  bool digits = false;
  for (char c : text) {
    if (c == ' ') continue;
    bool digit = c >= '0' && c <= '9';
    // A sign counts only before the first digit or point, so "1-2" reads as 1 while "- 1 2" reads
    // as -12.
    bool sign = (c == '+' || c == '-') && !started;
    if (!digit && !sign && !(c == '.' && !point)) break;
    started = true;
    point = point || c == '.';
    digits = digits || digit;
    // from_chars accepts no leading plus.
    if (c != '+') number.push_back(c);
  }
  if (!digits) return 0;
  // from_chars reads the decimal text exactly and ignores the locale's decimal point.
  double value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // from_chars leaves value unchanged when the number is out of range, so the result is set here.
  if (error == std::errc::result_out_of_range) {
    // Too large for a double (a whole part that is not 0) or too small (a fraction of zeros).
    bool large = number.substr(0, number.find('.')).find_first_of("123456789") != std::string::npos;
    value = large ? HUGE_VAL : 0;
    if (number[0] == '-') value = -value;
  }
  return value;
}

int64_t RoundHalfEven(double x) {
  // A typed number can be far larger than any integer; it is held at the ends of the range.
  constexpr double kLimit = 9.2e18;
  // clamp lets NaN through, and converting it to an integer is undefined.
  if (std::isnan(x)) return 0;
  // 2.5 gives 2 and 3.5 gives 4 in the default rounding mode; the limit lies below 2^63, so the
  // cast fits.
  return static_cast<int64_t>(std::nearbyint(std::clamp(x, -kLimit, kLimit)));
}

std::string MessageNumber(int64_t n) { return (n < 0 ? "" : " ") + std::to_string(n) + " "; }

std::string TrimmedName(std::string_view stored) {
  size_t end = stored.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view()
                                                   : stored.substr(0, end + 1));
}

void LeftJustifyInto(std::string& stored, std::string_view text) {
  size_t length = stored.size();
  stored.assign(text.substr(0, std::min(length, text.size())));
  stored.resize(length, ' ');
}

std::string RightAligned(std::string_view text, size_t width) {
  if (text.size() >= width) return std::string(text.substr(text.size() - width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

std::string_view MonthName(int month) {
  static constexpr std::array<std::string_view, 13> kMonthNames = {
      "???", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return (month >= 0 && month <= 12) ? kMonthNames[month] : std::string_view();
}

std::string_view ReportTypeName(int report_type) {
  static constexpr std::array<std::string_view, kReportTypeCount> kReportTypeNames = {
      "Ancestor Report",      "Descendant Report", "Relative Report",  "Ancestor CHARTs",
      "Family Group Reports", "Ancestor MAP",      "Descendant CHART", "Descendant CHART",
      "Ancestor CHART",       "Family Path CHART"};
  if (report_type < 1 || report_type > kReportTypeCount) return {};
  // Types count from 1; 7 and 8 share a name, so a name does not identify a type.
  return kReportTypeNames[report_type - 1];
}

}  // namespace torv
