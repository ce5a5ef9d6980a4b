// The order and the first letters of surnames as readers of the book's language expect them:
// ICU's collator (the root order, or the order of a locale such as "sv_SE"), with accents and
// case as secondary differences, and ICU's alphabetic index for the letter a surname files under.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace torv {

class NameCollator {
 public:
  // Fails when ICU has no collation data for the locale; an empty locale is the root order.
  static Status Make(const std::string& locale, std::unique_ptr<NameCollator>* out);
  virtual ~NameCollator() = default;

  // A key whose byte order is the collation order of the UTF-8 text.
  virtual std::string SortKey(std::string_view utf8) const = 0;
  // The letter heading the UTF-8 text files under ("A" for "Ångström" in the root order);
  // empty for a text that starts with no letter.
  virtual std::string Letter(std::string_view utf8) const = 0;
};

}  // namespace torv
