/*
 * Builds the collation side of filing on ICU: a name becomes its filing text, and that text yields
 * a sort key and a letter bucket. Make prepares the collator and the alphabet for one locale and
 * hands both to the collator object, which owns them from then on. SortKey and Bucket take their
 * text as it is, so a caller that wants the filing rules applied calls FilingText first.
 */
#include "filing/filing_collator.h"

#include <unicode/alphaindex.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <vector>

namespace torv {
namespace {

bool SeparatesWords(UChar32 c) { return u_isUWhiteSpace(c) || u_charType(c) == U_DASH_PUNCTUATION; }

// "Mc" or "M'" followed by a letter, as "Mac".
icu::UnicodeString AsMac(const icu::UnicodeString& name) {
  // The length test comes first because the code below reads units 0, 1 and 2. "McDonald" becomes
  // "MacDonald" and "M'Gregor" "MacGregor", while "Mc Donald" stays, its third character being no
  // letter.
  if (name.length() < 3 || (name[0] != u'M' && name[0] != u'm')) return name;
  UChar second = name[1];
  bool mc = second == u'c' || second == u'C';
  bool apostrophe = second == u'\'' || second == u'\u2019';
  if ((!mc && !apostrophe) || !u_isalpha(name.char32At(2))) return name;
  icu::UnicodeString mac(name, 0, 1);
  mac += u"ac";
  mac += icu::UnicodeString(name, 2);
  return mac;
}

class IcuFilingCollator : public FilingCollator {
 public:
  IcuFilingCollator(const FilingChoice& choice, std::unique_ptr<icu::Collator> collator,
                    std::unique_ptr<icu::AlphabeticIndex::ImmutableIndex> letters)
      : mode_(choice.mode),
        mac_(choice.mac),
        collator_(std::move(collator)),
        letters_(std::move(letters)) {}

  std::string FilingText(std::string_view name, bool surname) const override {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
    // This must come before the loop, which drops the apostrophe that AsMac looks for in
    // "M'Gregor".
    if (surname && mac_) text = AsMac(text);
    icu::UnicodeString filed;
    bool blank_pending = false;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
      UChar32 c = text.char32At(i);
      // Dashes are punctuation too, so they are tested here before the branch that drops
      // punctuation.
      if (SeparatesWords(c)) {
        // The blank is only noted, and written when another character follows: a run of separators
        // gives one blank, and none stands at either end. " Le - Jeune " files as "Le Jeune", or
        // as "LeJeune" letter by letter.
        blank_pending = mode_ == FilingMode::kWordByWord && !filed.isEmpty();
      } else if (!u_ispunct(c)) {
        if (blank_pending) filed += u' ';
        blank_pending = false;
        filed += c;
      }
    }
    std::string utf8;
    filed.toUTF8String(utf8);
    return utf8;
  }

  std::string SortKey(std::string_view utf8) const override {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    std::vector<uint8_t> key(64);
    int32_t length = collator_->getSortKey(text, key.data(), static_cast<int32_t>(key.size()));
    // ICU returns the length the whole key needs even when the buffer is too small, so a second
    // call with that size is enough.
    if (length > static_cast<int32_t>(key.size())) {
      key.resize(static_cast<size_t>(length));
      length = collator_->getSortKey(text, key.data(), length);
    }
    // The key's last byte is its terminating zero.
    return std::string(key.begin(), key.begin() + std::max(length - 1, 0));
  }

  LetterBucket Bucket(std::string_view utf8) const override {
    UErrorCode status = U_ZERO_ERROR;
    int32_t index = letters_->getBucketIndex(icu::UnicodeString::fromUTF8(utf8), status);
    const icu::AlphabeticIndex::Bucket* bucket = letters_->getBucket(index);
    if (U_FAILURE(status) || bucket == nullptr) return {};
    LetterBucket result{.index = index, .letter = ""};
    // Buckets outside the letters keep their index, so their names still sort in place, but get no
    // heading.
    if (bucket->getLabelType() == U_ALPHAINDEX_NORMAL)
      bucket->getLabel().toUTF8String(result.letter);
    return result;
  }

 private:
  FilingMode mode_;
  bool mac_;
  std::unique_ptr<icu::Collator> collator_;
  std::unique_ptr<icu::AlphabeticIndex::ImmutableIndex> letters_;
};

}  // namespace

Status FilingCollator::Make(const FilingChoice& choice, std::unique_ptr<FilingCollator>* out) {
  const std::string& locale = choice.locale;
  icu::Locale where = locale.empty() ? icu::Locale::getRoot() : icu::Locale(locale.c_str());
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(where, status));
  if (U_FAILURE(status) || collator == nullptr) {
    return Status::Invalid("no collation for the locale \"" + locale +
                           "\": " + u_errorName(status));
  }
  collator->setStrength(icu::Collator::SECONDARY);
  // Blanks are read, as the first of all characters: that is what files word by word. (The
  // filing text holds none letter by letter.)
  collator->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
  // The letters of the root order are those of English; a locale brings its own.
  icu::AlphabeticIndex index(locale.empty() ? icu::Locale::getEnglish() : where, status);
  // ICU calls do nothing once the status holds a failure, so the check below also covers the
  // attribute and the index set up above.
  std::unique_ptr<icu::AlphabeticIndex::ImmutableIndex> letters(index.buildImmutableIndex(status));
  if (U_FAILURE(status) || letters == nullptr) {
    return Status::Invalid("no alphabet for the locale \"" + locale + "\": " + u_errorName(status));
  }
  *out = std::make_unique<IcuFilingCollator>(choice, std::move(collator), std::move(letters));
  return Status::Ok();
}

}  // namespace torv
