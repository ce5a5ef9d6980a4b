/*
 * Asks ICU's alphabetic index for the headings of a locale and keeps the ordinary letters as UTF-8
 * strings, in bucket order. When ICU reports a failure the list stays empty, and A to Z takes its
 * place.
 */
#include "html/alphabet.h"

#include <unicode/alphaindex.h>
#include <unicode/locid.h>

#include <memory>

namespace torv {

std::vector<std::string> AlphabetOf(const std::string& locale) {
  UErrorCode status = U_ZERO_ERROR;
  icu::AlphabeticIndex index(
      locale.empty() ? icu::Locale::getEnglish() : icu::Locale::createFromName(locale.c_str()),
      status);
  std::unique_ptr<icu::AlphabeticIndex::ImmutableIndex> letters(index.buildImmutableIndex(status));
  std::vector<std::string> alphabet;
  if (U_SUCCESS(status) && letters != nullptr) {
    for (int32_t i = 0; i < letters->getBucketCount(); ++i) {
      const icu::AlphabeticIndex::Bucket* bucket = letters->getBucket(i);
      // ICU also makes buckets for names that sort outside the alphabet; their labels are no
      // letters.
      if (bucket == nullptr || bucket->getLabelType() != U_ALPHAINDEX_NORMAL) continue;
      std::string label;
      bucket->getLabel().toUTF8String(label);
      alphabet.push_back(std::move(label));
    }
  }
  if (alphabet.empty()) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) alphabet.emplace_back(1, letter);
  }
  return alphabet;
}

}  // namespace torv
