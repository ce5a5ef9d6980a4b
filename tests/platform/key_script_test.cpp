/*
 * Checks how script text becomes a list of key and screen steps, and how bad text is refused. K, C
 * and kScreen build the expected steps and Parse gives the actual ones, so a test compares whole
 * lists, including each key's busy mark. The refusal test calls ParseKeyScript directly, because
 * Parse expects success and would hide what happens to the caller's steps.
 */
#include "platform/key_script.h"

#include <gtest/gtest.h>

namespace torv {
namespace {

ScriptStep K(Key key, bool busy = false) { return ScriptStep{ScriptStep::Kind::kKey, key, busy}; }
ScriptStep C(int code, bool busy = false) { return K(keys::Char(code), busy); }
const ScriptStep kScreen{ScriptStep::Kind::kScreen, Key{}, false};

std::vector<ScriptStep> Parse(std::string_view text) {
  std::vector<ScriptStep> steps;
  Status s = ParseKeyScript(text, &steps);
  EXPECT_TRUE(s.ok()) << text << ": " << s.message();
  return steps;
}

TEST(KeyScript, EveryNamedKeyGivesItsCode) {
  struct Case {
    const char* token;
    Key key;
  } cases[] = {
      {"F1", keys::Scan(59)},
      {"F2", keys::Scan(60)},
      {"F3", keys::Scan(61)},
      {"F4", keys::Scan(62)},
      {"F5", keys::Scan(63)},
      {"F6", keys::Scan(64)},
      {"F7", keys::Scan(65)},
      {"F8", keys::Scan(66)},
      {"F9", keys::Scan(67)},
      {"F10", keys::Scan(68)},
      {"Enter", keys::Char(13)},
      {"Esc", keys::Char(27)},
      {"Tab", keys::Char(9)},
      {"BackTab", keys::Scan(15)},
      {"Backspace", keys::Char(8)},
      {"Space", keys::Char(32)},
      {"Home", keys::Scan(71)},
      {"End", keys::Scan(79)},
      {"PgUp", keys::Scan(73)},
      {"PgDn", keys::Scan(81)},
      {"Left", keys::Scan(75)},
      {"Right", keys::Scan(77)},
      {"Up", keys::Scan(72)},
      {"Down", keys::Scan(80)},
      {"Ins", keys::Scan(82)},
      {"Del", keys::Scan(83)},
      {"CtrlEnd", keys::Scan(117)},
      {"1", keys::Char('1')},
      {"Y", keys::Char('Y')},
      {"n", keys::Char('n')},
      {"\xC3\xA9", keys::Char(0x82)},      // é
      {"\xE2\x95\x90", keys::Char(0xCD)},  // ═
  };
  // Each token is parsed bare and with a tilde in front: the key stays the same and only the busy
  // mark changes. The two UTF-8 characters each become one single-byte code, such as 0x82 for the
  // two bytes of é.
  for (const Case& c : cases) {
    EXPECT_EQ(Parse(c.token), std::vector<ScriptStep>{K(c.key)}) << c.token;
    EXPECT_EQ(Parse(std::string("~") + c.token), std::vector<ScriptStep>{K(c.key, true)})
        << "~" << c.token;
  }
}

TEST(KeyScript, TextsCommentsAndScreensInOrder) {
  // Text gives one step per character, so "a b" is three keys with the blank among them. A # ends
  // a token without a blank before it and hides the rest of its line, and a tilde before a text
  // marks every character busy.
  EXPECT_EQ(Parse("F1 \"a b\" screen # F2 is not pressed\n  Esc#no blank needed\n~\"xy\""),
            (std::vector<ScriptStep>{K(keys::Scan(59)), C('a'), C(' '), C('b'), kScreen, C(27),
                                     C('x', true), C('y', true)}));
}

TEST(KeyScript, TextEscapes) {
  // Within quotes a backslash escapes a quote or another backslash; before D it stands for itself,
  // and # starts no comment.
  EXPECT_EQ(Parse(R"("\"\\" "C:\D" "#")"),
            (std::vector<ScriptStep>{C('"'), C('\\'), C('C'), C(':'), C('\\'), C('D'), C('#')}));
  // The second tilde outside quotes is the key that the first one marks busy, while a tilde inside
  // quotes is a plain character.
  EXPECT_EQ(Parse("~~ \"~\""), (std::vector<ScriptStep>{C('~', true), C('~')}));
  EXPECT_EQ(Parse("\"\""), std::vector<ScriptStep>{});
}

TEST(KeyScript, RefusesWithLineAndToken) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"F1 F11", "line 1: unknown token \"F11\""},
      {"Enter\n\n  enter", "line 3: unknown token \"enter\""},
      {"~screen", "line 1: unknown token \"~screen\""},
      {"F1 ~ F2", "line 1: ~ needs a key after it \"~\""},
      {"ab", "line 1: unknown token \"ab\""},
      {"\n\"abc", "line 2: unterminated text"},
      {"\"abc\"def", "line 1: white space must follow a closing quote"},
      {"\"\xE2\x82\xAC\"", "line 1: no key for the character in text \"\xE2\x82\xAC\""},  // €
  };
  for (const Case& c : cases) {
    // The list starts with a step so that clearing it or adding to it would show. In "F1 F11" the
    // valid F1 comes before the refused token, yet it must not reach the caller.
    std::vector<ScriptStep> steps = {kScreen};
    Status s = ParseKeyScript(c.script, &steps);
    EXPECT_FALSE(s.ok()) << c.script;
    EXPECT_EQ(s.message(), c.message) << c.script;
    EXPECT_EQ(steps, std::vector<ScriptStep>{kScreen}) << "a refused script leaves the steps";
  }
}

}  // namespace
}  // namespace torv
