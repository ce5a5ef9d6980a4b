// The texts of the web pages: every text escaped, whatever bytes it holds, and the words of ids
// and file names.
#include "html/html_text.h"

#include <gtest/gtest.h>

namespace torv {
namespace {

// The text with a NUL is given its length, 7, since a string_view made from the bare literal would
// end at the NUL. A tab, a CR and an LF each turn into one blank, so CR LF gives two. Each bad
// byte gets its own U+FFFD: the two bytes of the overlong form give two.
TEST(HtmlTextTest, EveryTextIsEscapedAndNoControlOrBrokenByteGetsThrough) {
  const struct {
    std::string_view text;
    std::string_view escaped;
  } kCases[] = {
      {"O'Brien & <Sons> \"Ltd\"", "O&#39;Brien &amp; &lt;Sons&gt; &quot;Ltd&quot;"},
      {"\u00c5ngstr\u00f6m \u2014 \u263a", "\u00c5ngstr\u00f6m \u2014 \u263a"},
      {"\x1b[2J title\x7f", "\uFFFD[2J title\uFFFD"},
      {"a\tb\r\nc", "a b  c"},
      {std::string_view("nul\0end", 7), "nul\uFFFDend"},
      {"broken \xff\xfe and cut \xc3", "broken \uFFFD\uFFFD and cut \uFFFD"},
      {"overlong \xc0\xaf", "overlong \uFFFD\uFFFD"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Escaped(c.text), c.escaped) << c.text;
}

// A run of other characters makes one hyphen and none stands at either end, so "<b>&</b>" gives
// "b-b". A text that leaves nothing gets the second argument.
TEST(HtmlTextTest, AWebWordIsPlainLowerCaseLettersDigitsAndHyphens) {
  const struct {
    std::string_view text;
    std::string_view word;
  } kCases[] = {
      {"Bramley", "bramley"},
      {"\u00c5ngstr\u00f6m", "angstrom"},
      {"O'Brien", "o-brien"},
      {"van der Berg", "van-der-berg"},
      {"M\u00fcller-L\u00fcdenscheidt", "muller-ludenscheidt"},
      {"\u0394\u03b7\u03bc\u03ae\u03c4\u03c1\u03b7\u03c2", "demetres"},
      {"[\u2014?\u2014]", "unknown"},
      {"<b>&</b>", "b-b"},
  };
  for (const auto& c : kCases) EXPECT_EQ(WebWord(c.text, "unknown"), c.word) << c.text;
}

}  // namespace
}  // namespace torv
