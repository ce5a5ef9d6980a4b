#include "platform/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace torv {
namespace {

TEST(VisibleText, ControlBytesBecomeEscapesAndEverythingElseStays) {
  // The text is a std::string, not a char pointer, so that a row can hold a zero byte.
  struct Case {
    std::string text;
    std::string visible;
  } cases[] = {
      {"SAMPLE.NAM", "SAMPLE.NAM"},
      {"C:\\TORV\\NAME.DAT", "C:\\TORV\\NAME.DAT"},  // a backslash is no control byte
      {"\x1b[2J\x1b[31mNAME", "\\x1b[2J\\x1b[31mNAME"},
      {std::string("A\0B", 3), "A\\x00B"},
      {"\t\r\n\x7f", "\\x09\\x0d\\x0a\\x7f"},
      {"M\x81LLER \x9b\xff", "M\x81LLER \x9b\xff"},  // PC character set letters
      {"", ""},
  };
  // The escaped form names the failing row.
  for (const Case& c : cases) EXPECT_EQ(VisibleText(c.text), c.visible) << c.visible;
}

// A name in UTF-8 from a GEDCOM file or an argument can hold a C1 control (CSI U+009B, OSC
// U+009D), which a UTF-8 terminal acts on as it does on Esc [ and Esc ]: it is escaped, and the
// same bytes apart (a PC letter after another) stay.
TEST(VisibleText, AC1ControlInUtf8NeverReachesTheTerminalRaw) {
  struct Case {
    std::string text;
    std::string visible;
  } cases[] = {
      {"Ann\xC2\x9B"
       "2J",
       "Ann\\xc2\\x9b2J"},
      {"X\xC2\x9D"
       "0;title\x07",
       "X\\xc2\\x9d0;title\\x07"},
      {"\xC2\x80\xC2\x9F", "\\xc2\\x80\\xc2\\x9f"},
      {"J\xC3\xBCrgen \xC2\xA0\xC2",
       "J\xC3\xBCrgen \xC2\xA0\xC2"},  // ü, no-break space, a cut pair
      {"\x9B\xC2", "\x9B\xC2"},
  };
  for (const Case& c : cases) EXPECT_EQ(VisibleText(c.text), c.visible) << c.visible;
}

}  // namespace
}  // namespace torv
