#include "filing/index_words.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/message_catalogue.h"

namespace torv {
namespace {

// The German catalogue translates every word of the table: a word added to it without its
// translation fails here. The mark for a name not known reads the same in both.
TEST(IndexWords, EveryWordHasItsGermanTranslation) {
  constexpr int kWords = static_cast<int>(IndexWord::kLetterNote) + 1;
  for (int i = 0; i < kWords; ++i) {
    auto word = static_cast<IndexWord>(i);
    UseMessageLanguage("en");
    std::string english(Word(word));
    UseMessageLanguage("de");
    std::string german(Word(word));
    if (word == IndexWord::kUnknownName) {
      EXPECT_EQ(german, english);
    } else {
      EXPECT_NE(german, english) << english;
    }
  }
  UseMessageLanguage("de");
  EXPECT_EQ(MonthWord(3), "M\u00e4rz");
  UseMessageLanguage("en");
  EXPECT_EQ(MonthWord(3), "Mar");
}

}  // namespace
}  // namespace torv
