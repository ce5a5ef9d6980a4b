/*
 * Checks a table of byte strings against the printable form that VisibleText gives them.
 */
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

}  // namespace
}  // namespace torv
