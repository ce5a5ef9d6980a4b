// UTF-8 as the platform reads and writes it: every code point there and back, and the forms that
// are no UTF-8 refused with the bytes a reader skips.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace torv {
namespace {

TEST(Utf8, EveryCodePointGoesThereAndBack) {
  for (char32_t code_point = 0; code_point <= 0x10FFFF; ++code_point) {
    if (code_point >= 0xD800 && code_point <= 0xDFFF) continue;
    std::string bytes;
    AppendUtf8(bytes, code_point);
    size_t expected_length = code_point < 0x80      ? 1
                             : code_point < 0x800   ? 2
                             : code_point < 0x10000 ? 3
                                                    : 4;
    ASSERT_EQ(bytes.size(), expected_length) << std::hex << static_cast<uint32_t>(code_point);
    char32_t decoded = 0;
    ASSERT_TRUE(DecodeOneUtf8(bytes, &decoded)) << std::hex << static_cast<uint32_t>(code_point);
    ASSERT_EQ(static_cast<uint32_t>(decoded), static_cast<uint32_t>(code_point));
    ASSERT_EQ(Utf8Length(bytes + "x"), bytes.size());
  }
}

TEST(Utf8, NamesOfEveryScriptDecode) {
  struct {
    const char* text;
    char32_t code_point;
  } cases[] = {
      {"\xD0\x98", U'\u0418'},      // И, where a wrong lead mask would start
      {"\xD7\x90", U'\u05D0'},      // א
      {"\xE8\x80\x80", U'\u8000'},  // a lead byte past E7
      {"\xEF\xBF\xBD", U'\uFFFD'},  //
      {"\xF0\x9F\x98\x80", U'\U0001F600'},
  };
  for (const auto& c : cases) {
    char32_t decoded = 0;
    EXPECT_TRUE(DecodeOneUtf8(c.text, &decoded)) << c.text;
    EXPECT_EQ(static_cast<uint32_t>(decoded), static_cast<uint32_t>(c.code_point)) << c.text;
  }
}

TEST(Utf8, OverlongSurrogateAndCutFormsAreRefused) {
  struct {
    std::string bytes;
    size_t skipped;  // the bytes a reader passes over before it reads on
  } cases[] = {
      {"\xC0\x80", 1},          // overlong NUL
      {"\xC1\xBF", 1},          // overlong DEL
      {"\xE0\x80\x80", 1},      // overlong three-byte form
      {"\xE0\x9F\xBF", 1},      //
      {"\xF0\x80\x80\x80", 1},  // overlong four-byte form
      {"\xF0\x8F\xBF\xBF", 1},  //
      {"\xED\xA0\x80", 1},      // U+D800, a surrogate
      {"\xED\xBF\xBF", 1},      // U+DFFF
      {"\xF4\x90\x80\x80", 1},  // past U+10FFFF
      {"\xF5\x80\x80\x80", 1},  // no lead byte
      {"\xFF", 1},              //
      {"\x80", 1},              // a continuation byte alone
      {"\xE4\xBD", 2},          // cut before its last byte
      {"\xE4\xBD"
       "a",
       2},                  //
      {"\xF0\x9F\x98", 3},  //
      {"\xD0", 1},          //
  };
  for (const auto& c : cases) {
    char32_t decoded = 0;
    EXPECT_FALSE(DecodeOneUtf8(c.bytes, &decoded)) << testing::PrintToString(c.bytes);
    Utf8Character character = NextUtf8(c.bytes);
    EXPECT_FALSE(character.code_point.has_value()) << testing::PrintToString(c.bytes);
    EXPECT_EQ(character.length, c.skipped) << testing::PrintToString(c.bytes);
  }
  EXPECT_EQ(NextUtf8("").length, 0u);
  std::string surrogate;
  AppendUtf8(surrogate, 0xD800);
  EXPECT_EQ(surrogate, "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace torv
