// The decimal digits of the numbers an entry shows (years, RIDs, reference numbers), written
// straight into the text they stand in, two at a time from a table.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace torv {

inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The most digits a number of 32 bits has.
inline constexpr size_t kMostDigits = 10;

// Writes the digits of `n` so that they end just before `end` and returns where they begin
// (at most kMostDigits characters before `end`).
inline char* DigitsBefore(char* end, uint32_t n) {
  while (n >= 100) {
    end -= 2;
    std::copy_n(&kDigitPairs[2 * (n % 100)], 2, end);
    n /= 100;
  }
  if (n >= 10) {
    end -= 2;
    std::copy_n(&kDigitPairs[2 * n], 2, end);
  } else {
    *--end = static_cast<char>('0' + n);
  }
  return end;
}

// Writes the digits of `n` at the end of `text`, which holds the most a number has, and returns
// where they begin.
template <size_t N>
requires(N >= kMostDigits) char* DigitsAtEnd(std::span<char, N> text, uint32_t n) {
  return DigitsBefore(text.data() + N, n);
}

// |n| without overflow, for the digits of a negative number.
inline uint32_t Magnitude(int32_t n) {
  return n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
}

}  // namespace torv
