// The character set of the user's locale (LC_ALL, then LC_CTYPE, then LANG), as the terminal
// and the programs reading standard output expect text in it.
#pragma once

namespace torv {

// True when the locale's character set is UTF-8; false for the C locale, another set or a
// locale the system does not have.
bool LocaleCharsetIsUtf8();

}  // namespace torv
