/*
 * Wraps two ICU objects built for one locale: a collator that turns names into byte strings
 * comparable with plain string operators, and an alphabetic index that finds a name's letter. Make
 * builds both before it creates the object, so the methods never meet a null one.
 */
#include "book/name_collation.h"

#include <unicode/alphaindex.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <vector>

namespace torv {
namespace {

class IcuNameCollator : public NameCollator {
 public:
  IcuNameCollator(std::unique_ptr<icu::Collator> collator,
                  std::unique_ptr<icu::AlphabeticIndex::ImmutableIndex> letters)
      : collator_(std::move(collator)), letters_(std::move(letters)) {}

  // ICU returns the length the key needs even when the buffer is too small: a key of 90 bytes does
  // not fit the first 64, so the buffer grows to 90 and the call is repeated. A returned length of
  // 0 gives an empty key.
  std::string SortKey(std::string_view utf8) const override {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    std::vector<uint8_t> key(64);
    int32_t length = collator_->getSortKey(text, key.data(), static_cast<int32_t>(key.size()));
    if (length > static_cast<int32_t>(key.size())) {
      key.resize(static_cast<size_t>(length));
      length = collator_->getSortKey(text, key.data(), length);
    }
    // The key's last byte is its terminating zero.
    return std::string(key.begin(), key.begin() + std::max(length - 1, 0));
  }

  std::string Letter(std::string_view utf8) const override {
    UErrorCode status = U_ZERO_ERROR;
    int32_t index = letters_->getBucketIndex(icu::UnicodeString::fromUTF8(utf8), status);
    const icu::AlphabeticIndex::Bucket* bucket = letters_->getBucket(index);
    // Names that sort before, between or after the alphabet's letters fall into buckets of other
    // label types; a name starting with a digit, for one, gets no heading.
    if (U_FAILURE(status) || bucket == nullptr ||
        bucket->getLabelType() != U_ALPHAINDEX_NORMAL) {
      return "";
    }
    std::string label;
    bucket->getLabel().toUTF8String(label);
    return label;
  }

 private:
  std::unique_ptr<icu::Collator> collator_;
  std::unique_ptr<icu::AlphabeticIndex::ImmutableIndex> letters_;
};

}  // namespace

Status NameCollator::Make(const std::string& locale, std::unique_ptr<NameCollator>* out) {
  icu::Locale where = locale.empty() ? icu::Locale::getRoot() : icu::Locale(locale.c_str());
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(where, status));
  if (U_FAILURE(status) || collator == nullptr) {
    return Status::Invalid("no collation for the locale \"" + locale + "\": " + u_errorName(status));
  }
  // At this strength accents count and case does not: in the root order "Muller" and "Müller" get
  // different keys, "Smith" and "SMITH" the same. PlanBook relies on equal keys to put a "see"
  // line under an existing group.
  collator->setStrength(icu::Collator::SECONDARY);
  // The letters of the root order are those of English; a locale brings its own.
  icu::AlphabeticIndex index(locale.empty() ? icu::Locale::getEnglish() : where, status);
  // The immutable index stands on its own, so it may outlive the local builder.
  std::unique_ptr<icu::AlphabeticIndex::ImmutableIndex> letters(
      index.buildImmutableIndex(status));
  // ICU calls do nothing once status holds an error, so this check covers the builder's
  // constructor too.
  if (U_FAILURE(status) || letters == nullptr) {
    return Status::Invalid("no alphabet for the locale \"" + locale + "\": " + u_errorName(status));
  }
  *out = std::make_unique<IcuNameCollator>(std::move(collator), std::move(letters));
  return Status::Ok();
}

}  // namespace torv
