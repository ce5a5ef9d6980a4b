#include "platform/message_catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace torv {
namespace {

// The language asked for first, then LANGUAGE's list, then the first locale variable set; a
// locale is named down to a catalogue that exists, and English stands for every other.
TEST(CatalogueLanguage, ComesFromTheSettingElseTheEnvironment) {
  std::set<std::string, std::less<>> catalogues = {"de", "pt_BR"};
  auto has = [&](std::string_view language) { return catalogues.count(language) != 0; };
  struct {
    const char* asked;
    LanguageEnvironment environment;
    const char* language;
  } cases[] = {
      {"de", {}, "de"},
      {"de_AT", {.language = "fr"}, "de"},
      {"fr", {.lang = "de_DE.UTF-8"}, "en"},  // asked for, without a catalogue: English
      {"en_GB", {.language = "de"}, "en"},
      {"", {.language = "fr:de:en"}, "de"},
      {"", {.language = "pt_BR", .lang = "de_DE.UTF-8"}, "pt_BR"},
      {"", {.language = "pt_PT:fr"}, "en"},  // pt_PT reduces to pt, which has none
      {"", {.lc_all = "de_CH.UTF-8@euro", .lang = "en_US.UTF-8"}, "de"},
      {"", {.lc_messages = "de_DE", .lang = "fr_FR"}, "de"},
      {"", {.lc_all = "C.UTF-8", .lc_messages = "de_DE"}, "en"},  // LC_ALL holds
      {"", {.lang = "POSIX"}, "en"},
      {"", {}, "en"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CatalogueLanguage(c.asked, c.environment, has), c.language)
        << c.asked << " / " << c.environment.language << " / " << c.environment.lc_all << " / "
        << c.environment.lang;
  }
}

// The build's German catalogue, found beside the test programs' folder as beside the programs'.
TEST(MessageCatalogue, GermanIsTranslatedAndEnglishIsTheWordItself) {
  ::setenv("LANGUAGE", "fr", 1);
  EXPECT_EQ(ChooseMessageLanguage("de"), "de");
  UseMessageLanguage("de");
  EXPECT_EQ(Translated("see"), "siehe");
  EXPECT_EQ(Translated("a text no catalogue has"), "a text no catalogue has");
  // The lookup leaves the environment as it found it, for what the process starts later.
  EXPECT_STREQ(std::getenv("LANGUAGE"), "fr");
  ::unsetenv("LANGUAGE");
  UseMessageLanguage("en");
  EXPECT_EQ(Translated("see"), "see");
}

}  // namespace
}  // namespace torv
