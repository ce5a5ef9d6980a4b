// The book's settings by key: the lines of TORVBOOK.OPT, beside the option file, one
// `key = value` a line, which `torvridx print --style book` takes as options of the same names
// (`--columns 3` is `columns = 3`) over what the file says. One table of keys serves both.
//
//   title = TEXT           the book index's title (default: the index title)
//   columns = 1|2|3        columns on a page (default: 2)
//   paper = NAME           a paper the system knows: a4, letter, a5, ... (default: the system's)
//   headnote = FILE|none   the headnote's text from FILE, or none (default: the program's own)
//   font = FAMILY          the font family (default: EB Garamond)
//   first-page = right|any the index opens on a right-hand page (default), or on either
//   language = TAG         the language of the book's own words: en, de (default: LANGUAGE or
//                          LC_MESSAGES)
//   filing = word|letter   names filed word by word (default) or letter by letter
//   mac = yes|no           Mc and M' filed as if spelled Mac (default: no; --mac is yes)
//   particles = before|after  "van Dijk" under V (default), or under D as "DIJK, Anna van"
//   order = filed|index    the filing rules when the INDEX is in name order (default), or the
//                          INDEX file's order
//
// Blank lines and lines that begin with "#" are left out; blanks around key and value are too.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/status.h"
#include "settings/book_settings.h"

namespace torv {

inline constexpr const char* kBookOptionFileName = "TORVBOOK.OPT";

struct BookOption {
  std::string key;
  std::string value;
};

// Sets the key's value in *settings. Fails for a key that is no book setting ("unknown key")
// and for a value the key does not take (the message says what it takes).
Status SetBookOption(const BookOption& option, BookSettings* settings);

// What the key takes ("1, 2 or 3"), for a message; nullopt for a key that is no book setting.
std::optional<std::string_view> WhatBookKeyTakes(std::string_view key);

// The lines of a TORVBOOK.OPT text, set in *settings over what they hold. Fails at the first line
// that is not `key = value` or that SetBookOption refuses, with "line N: " and why, and then
// sets nothing.
Status SetBookOptions(std::string_view text, BookSettings* settings);

// The settings of TORVBOOK.OPT in the current folder over the defaults: the defaults when there
// is no such file; a failure names the file.
Status ReadBookOptionFile(FileSystem& files, BookSettings* settings);

}  // namespace torv
