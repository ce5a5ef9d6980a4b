// Sort keys for names in the collation order of a locale (ICU), so that the INDEX lists
// "Ångström" and "Écrivain" among the A's and E's and "Müller" before "Munoz". Letters decide
// first; accents and then case only break ties.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace torv::gedcom {

class NameCollator {
 public:
  // The order of `locale` ("de", "sv_SE"), or the root order for an empty locale, "C", "POSIX" or
  // a locale ICU does not know.
  explicit NameCollator(const std::string& locale = "");
  ~NameCollator();
  NameCollator(const NameCollator&) = delete;
  NameCollator& operator=(const NameCollator&) = delete;

  // Bytes that compare as the UTF-8 texts collate with letters and accents (case ignored)...
  std::string Key(std::string_view utf8);
  // ... and with case too, for texts whose keys are equal.
  std::string CaseKey(std::string_view utf8);
  // The locale whose order ICU gave ("sv_SE", "de"), "" for the root order.
  const std::string& locale() const { return locale_; }

 private:
  struct Collators;
  std::unique_ptr<Collators> collators_;  // null where ICU has no collator at all
  std::string locale_;
};

// The locale of text collation for a process environment's LC_ALL, LC_COLLATE and LANG (the
// first one set wins): "de_DE.UTF-8@euro" gives "de_DE", an unset one or "C" the root order ("").
std::string CollationLocale(const char* lc_all, const char* lc_collate, const char* lang);

}  // namespace torv::gedcom
