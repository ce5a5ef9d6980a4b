// Tables whose rows are indexed by an enum: a row's place is its enum value. The order is checked
// at compile time, so that a row put in the wrong place is an error, never a lookup that answers
// with another row.
#pragma once

#include <array>
#include <cstddef>

namespace torv {

// Whether the enum value in each row's `key` is the row's own index.
template <typename Row, typename Key, std::size_t N>
constexpr bool RowsInKeyOrder(const std::array<Row, N>& rows, Key Row::*key) {
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(rows[i].*key) != i) return false;
  }
  return true;
}

}  // namespace torv
