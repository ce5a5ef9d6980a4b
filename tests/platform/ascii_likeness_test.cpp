#include "platform/ascii_likeness.h"

#include <gtest/gtest.h>

namespace torv {
namespace {

// The symbols that ICU's Latin-ASCII leaves as they are: the euro sign stood in a name as "?"
// before the C library's tables were asked.
TEST(AsciiLikeness, TheEuroSignBecomesEurNotAQuestionMark) {
  struct {
    char32_t code_point;
    const char* likeness;
  } cases[] = {
      {U'\u20AC', "EUR"},   // €
      {U'\u2122', "(TM)"},  // ™
      {U'\u2116', "No"},    // №
      {U'\u2713', ""},      // ✓: none
      {U'\u0007', ""},      // a control code is no likeness
  };
  AsciiLikeness likeness;
  for (const auto& c : cases) {
    EXPECT_EQ(likeness.Of(c.code_point), c.likeness) << static_cast<uint32_t>(c.code_point);
  }
}

}  // namespace
}  // namespace torv
