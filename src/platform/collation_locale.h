// The locale whose order the user's sorted lists follow, from the environment as POSIX ranks
// it (LC_ALL, then LC_COLLATE, then LANG), in the form ICU names locales.
#pragma once

#include <string>

namespace torv {

// "de_DE" for de_DE.UTF-8, "sv_SE" for sv_SE.utf8@euro; empty (the root order) when none is set
// or it is "C" or "POSIX".
std::string CollationLocale();

}  // namespace torv
