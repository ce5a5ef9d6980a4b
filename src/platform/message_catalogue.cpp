#include "platform/message_catalogue.h"

#include <libintl.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <optional>

#include "platform/process.h"
#include "program_modules.h"

// GNU gettext's counter of catalogue changes: raised after LANGUAGE changes, so that the
// translations it has cached are looked up again.
extern "C" int _nl_msg_cat_cntr;

namespace torv {
namespace {

constexpr const char* kDomain = "torvridx";

std::string LocaleFolder() { return ExecutableFolder() + "/" + kLocaleFromPrograms; }

bool HasCatalogue(std::string_view language) {
  std::string path =
      LocaleFolder() + "/" + std::string(language) + "/LC_MESSAGES/" + kDomain + ".mo";
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// "de_AT.UTF-8@euro" gives "de_AT", then "de"; the first with a catalogue, else nothing.
std::string CatalogueOf(std::string_view name,
                        const std::function<bool(std::string_view)>& has_catalogue) {
  std::string_view locale = name.substr(0, name.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  if (has_catalogue(locale)) return std::string(locale);
  std::string_view language = locale.substr(0, locale.find('_'));
  if (language != locale && has_catalogue(language)) return std::string(language);
  return {};
}

// The catalogue language in use; empty for English.
std::string language_in_use;
// What each text has been translated to, by its msgid's address.
std::map<const char*, std::string_view> translations;

// gettext takes the language from LANGUAGE (unless the messages' locale is "C", which the
// programs leave it at): both are set for the lookup only, so that nothing the process starts
// later inherits them.
std::string_view LookUp(const char* english) {
  std::optional<std::string> language;
  if (const char* value = std::getenv("LANGUAGE")) language = value;
  std::string messages = std::setlocale(LC_MESSAGES, nullptr);
  ::setenv("LANGUAGE", language_in_use.c_str(), 1);
  if (messages == "C" || messages == "POSIX") std::setlocale(LC_MESSAGES, "C.UTF-8");
  ++_nl_msg_cat_cntr;
  std::string_view translated = ::dgettext(kDomain, english);
  if (language) {
    ::setenv("LANGUAGE", language->c_str(), 1);
  } else {
    ::unsetenv("LANGUAGE");
  }
  std::setlocale(LC_MESSAGES, messages.c_str());
  ++_nl_msg_cat_cntr;
  return translated;
}

}  // namespace

std::string CatalogueLanguage(std::string_view asked, const LanguageEnvironment& environment,
                              const std::function<bool(std::string_view)>& has_catalogue) {
  auto found = [&](std::string_view name) {
    std::string_view language = name.substr(0, name.find_first_of("_.@"));
    if (language == "en") return std::string("en");
    return CatalogueOf(name, has_catalogue);
  };
  if (!asked.empty()) {
    std::string language = found(asked);
    return language.empty() ? "en" : language;
  }
  std::string_view list = environment.language;
  while (!list.empty()) {
    size_t colon = list.find(':');
    std::string language = found(list.substr(0, colon));
    if (!language.empty()) return language;
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  for (const std::string* locale :
       {&environment.lc_all, &environment.lc_messages, &environment.lang}) {
    if (locale->empty()) continue;
    std::string language = found(*locale);
    return language.empty() ? "en" : language;
  }
  return "en";
}

std::string ChooseMessageLanguage(std::string_view asked) {
  LanguageEnvironment environment{Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"),
                                  Variable("LANG")};
  return CatalogueLanguage(asked, environment, HasCatalogue);
}

void UseMessageLanguage(std::string_view language) {
  bool english = language.empty() || language.substr(0, 2) == "en";
  language_in_use = english ? "" : std::string(language);
  translations.clear();
  if (english) return;
  ::bindtextdomain(kDomain, LocaleFolder().c_str());
  ::bind_textdomain_codeset(kDomain, "UTF-8");
}

std::string_view Translated(std::string_view english) {
  if (language_in_use.empty()) return english;
  auto [found, added] = translations.try_emplace(english.data());
  if (added) found->second = LookUp(english.data());
  return found->second;
}

}  // namespace torv
