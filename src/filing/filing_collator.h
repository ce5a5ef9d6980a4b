// ICU's order of names for filing: the collator of a locale (or the root order) at secondary
// strength, so accents and case tell names apart only where nothing else does ("Müller" before
// "Munoz"; "de Vries" and "De Vries" one name), and its alphabetic index for the letter a name
// files under. A name is first turned into the text it files by: Mc and M' as Mac when asked,
// punctuation passed over, and blanks and hyphens ending a word (word by word) or passed over
// (letter by letter).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "filing/filing_choice.h"
#include "platform/status.h"

namespace torv {

struct LetterBucket {
  int index = 0;       // the bucket's place in the alphabet; names in a later one file later
  std::string letter;  // its heading; empty for the buckets before, between and after letters
};

class FilingCollator {
 public:
  static Status Make(const FilingChoice& choice, std::unique_ptr<FilingCollator>* out);
  virtual ~FilingCollator() = default;

  // The text `name` files by under the choice's mode; `surname` applies the Mac rule.
  virtual std::string FilingText(std::string_view name, bool surname) const = 0;
  // A key whose byte order is the collation order of the UTF-8 text, as it is.
  virtual std::string SortKey(std::string_view utf8) const = 0;
  virtual LetterBucket Bucket(std::string_view utf8) const = 0;
};

}  // namespace torv
