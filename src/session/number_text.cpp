#include "session/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace torv {

std::string IntText(int64_t n) { return std::to_string(n); }

std::string RealText(double x) {
  char text[64];
  std::snprintf(text, sizeof text, " %.0f", std::fabs(x));
  return text;
}

int IsOdd(double x) {
  std::string text = RealText(x);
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
    bool sign = (c == '+' || c == '-') && !started;
    if (!digit && !sign && !(c == '.' && !point)) break;
    started = true;
    point = point || c == '.';
    digits = digits || digit;
    if (c != '+') number.push_back(c);
  }
  if (!digits) return 0;
  // from_chars reads the decimal text exactly and ignores the locale's decimal point.
  double value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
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
  if (std::isnan(x)) return 0;
  return static_cast<int64_t>(std::nearbyint(std::clamp(x, -kLimit, kLimit)));
}

std::string MessageNumber(int64_t n) { return (n < 0 ? "" : " ") + std::to_string(n) + " "; }

}  // namespace torv
