// Writing into the 255-character line: nothing ever lands outside it.
#include "output/line_text.h"

#include <gtest/gtest.h>

namespace torv {
namespace {

TEST(LineText, PutKeepsToTheLine) {
  struct Case {
    int position;
    std::string_view text;
    size_t at;              // where the kept part starts (0-based)
    std::string_view kept;  // empty: nothing changes
  };
  for (const Case& c : {Case{1, "abc", 0, "abc"}, Case{0, "abc", 0, "bc"}, Case{-5, "abc", 0, ""},
                        Case{254, "abcde", 253, "ab"}, Case{256, "abc", 0, ""},
                        Case{-2147483647 - 1, "abc", 0, ""}}) {
    LineText line;
    line.Put(c.position, c.text);
    std::string expected(255, ' ');
    expected.replace(c.at, c.kept.size(), c.kept);
    EXPECT_EQ(line.First(255), expected) << c.position;
  }
}

// A length past either end of the line gives what the line holds, never more.
TEST(LineText, FirstPositionsStayWithinTheLine) {
  LineText line;
  line.Put(10, "abc");
  EXPECT_EQ(line.First(12), "         abc");
  EXPECT_EQ(line.First(300).size(), 255u);
  EXPECT_EQ(line.First(-5), "");
  line.Blank();
  EXPECT_EQ(line.First(255), std::string(255, ' '));
}

// A control byte anywhere in a line of any length is replaced, and only it; a line without one
// is the line itself, with nothing stored.
TEST(WithoutControls, ReplacesAControlAtEveryPlaceOfALineOfAnyLength) {
  for (size_t length = 1; length <= 40; ++length) {
    for (size_t at = 0; at < length; ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string line(length, 'a');
        line[at] = static_cast<char>(byte);
        std::string storage;
        std::string_view shown = WithoutControls(line, storage);
        bool control = byte < 0x20 || byte == 0x7F;
        std::string expected = line;
        if (control) expected[at] = kControlStandIn;
        ASSERT_EQ(shown, expected) << "byte " << byte << " at " << at << " of " << length;
        ASSERT_EQ(shown.data() == line.data(), !control) << byte;
      }
    }
  }
  std::string storage;
  EXPECT_EQ(WithoutControls("", storage), "");
}

}  // namespace
}  // namespace torv
