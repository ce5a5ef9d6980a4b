// Numbers as the program shows and reads them: digit texts, numbers inside messages, the number
// in a text typed into a field, and the one rounding rule of the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace torv {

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

}  // namespace torv
