/*
 * Sets the three locale variables for each table row, then checks which of them decides the
 * collation locale and how its value is cut down.
 */
#include "platform/collation_locale.h"

#include <gtest/gtest.h>

#include "tests/support/scoped_environment.h"

namespace torv {
namespace {

TEST(CollationLocale, TheFirstOfLcAllLcCollateAndLangWithoutItsCodeSet) {
  struct Case {
    std::optional<std::string> all, collate, lang;
    const char* expected;
  };
  // An empty variable counts as unset, so the last row falls through to LANG; C or POSIX ends the
  // search with an empty name.
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, ""},
      {std::nullopt, std::nullopt, "de_DE.UTF-8", "de_DE"},
      {std::nullopt, "sv_SE.utf8@euro", "de_DE.UTF-8", "sv_SE"},
      {"C.UTF-8", "sv_SE", "de_DE", ""},
      {"", "POSIX", "de_DE", ""},
      {"", "", "fr_CH", "fr_CH"},
  };
  for (const Case& c : cases) {
    ScopedEnvironment all("LC_ALL", c.all);
    ScopedEnvironment collate("LC_COLLATE", c.collate);
    ScopedEnvironment lang("LANG", c.lang);
    EXPECT_EQ(CollationLocale(), c.expected) << c.expected;
  }
}

}  // namespace
}  // namespace torv
