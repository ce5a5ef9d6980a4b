// The C library's ASCII likenesses of characters ("€" gives "EUR", "™" "(TM)"), from its
// transliteration tables. They follow the locale's character tables, so they are always read
// under the C.UTF-8 locale, whatever the user's locale is, and give the same likeness on every
// machine. Where that locale or the conversion is missing, no character has one.
#pragma once

#include <memory>
#include <string>

namespace torv {

class AsciiLikeness {
 public:
  AsciiLikeness();
  ~AsciiLikeness();
  AsciiLikeness(const AsciiLikeness&) = delete;
  AsciiLikeness& operator=(const AsciiLikeness&) = delete;

  // The printable ASCII that stands for code_point; empty when there is none.
  std::string Of(char32_t code_point);

 private:
  struct Converter;
  std::unique_ptr<Converter> converter_;  // null where the conversion or the locale is missing
};

}  // namespace torv
