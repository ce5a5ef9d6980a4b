#include "platform/locale_charset.h"

#include <langinfo.h>
#include <locale.h>

#include <string_view>

namespace torv {

bool LocaleCharsetIsUtf8() {
  // The environment's locale without setting it for the process.
  locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t{});
  if (locale == locale_t{}) return false;
  std::string_view codeset = nl_langinfo_l(CODESET, locale);
  bool utf8 = codeset == "UTF-8";
  freelocale(locale);
  return utf8;
}

}  // namespace torv
