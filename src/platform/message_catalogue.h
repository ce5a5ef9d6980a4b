// The program's own words in the reader's language, from its gettext message catalogue
// (domain "torvridx", LOCALEDIR/LANG/LC_MESSAGES/torvridx.mo), which the build compiles from
// po/LANG.po and cmake --install puts beside the programs' folder, as the build tree does.
// English is the words themselves: it needs no catalogue.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace torv {

// What the environment says of the reader's language.
struct LanguageEnvironment {
  std::string language = {};     // LANGUAGE: "de:en", a list in the order of preference
  std::string lc_all = {};       // LC_ALL
  std::string lc_messages = {};  // LC_MESSAGES
  std::string lang = {};         // LANG
};

// The language of the catalogue to use: `asked` when given, else the first of LANGUAGE's list
// that has a catalogue, else the locale that LC_ALL, LC_MESSAGES or LANG name (the first that
// is set). A locale name is reduced to what a catalogue is named by ("de_AT.UTF-8" gives
// "de_AT", then "de"); a language without a catalogue, or "C" and "POSIX", give "en".
std::string CatalogueLanguage(std::string_view asked, const LanguageEnvironment& environment,
                              const std::function<bool(std::string_view)>& has_catalogue);

// CatalogueLanguage with the process's environment and the installed catalogues.
std::string ChooseMessageLanguage(std::string_view asked);

// From now on Translated gives the words of that catalogue language ("en": the words as they
// are).
void UseMessageLanguage(std::string_view language);

// The English text (a NUL-terminated literal, the catalogue's msgid) in the language in use;
// the text itself when the catalogue does not translate it.
std::string_view Translated(std::string_view english);

}  // namespace torv
