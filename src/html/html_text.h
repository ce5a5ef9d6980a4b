// Texts as the web pages hold them: every text from the data escaped, and the words that name a
// page or an element in a link.
#pragma once

#include <string>
#include <string_view>

namespace torv {

// UTF-8 text escaped for an element's content or an attribute's value in double quotes. A byte
// that is no part of well-formed UTF-8 and a control character become U+FFFD; a tab or a line
// end a blank. (The database's texts hold no such thing; the user's title and headnote may.)
void AppendEscaped(std::string& out, std::string_view utf8);
std::string Escaped(std::string_view utf8);

// A word of letters, digits and hyphens for an id or a file name: the text spelled in plain
// Latin letters, in lower case ("Ångström" is "angstrom", "O'Brien" is "o-brien"); `fallback`
// when nothing of it is left.
std::string WebWord(std::string_view utf8, std::string_view fallback);

}  // namespace torv
