/*
 * Takes the first non-empty locale variable and strips its encoding and modifier.
 */
#include "platform/collation_locale.h"

#include <cstdlib>

namespace torv {

std::string CollationLocale() {
  for (const char* name : {"LC_ALL", "LC_COLLATE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    std::string locale(value);
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Compared after the cut, so "C.UTF-8" also gives the root order.
    if (locale == "C" || locale == "POSIX") return "";
    return locale;
  }
  return "";
}

}  // namespace torv
