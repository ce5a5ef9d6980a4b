/*
 * Makes byte strings whose plain comparison gives a locale's name order, by way of ICU sort keys.
 * The constructor opens two collators for one locale that differ only in strength, and Key and
 * CaseKey each hand theirs to SortKey. Both collators are kept or neither is; without them a key
 * is the UTF-8 text itself.
 */
#include "tools/gedcom_import/name_collator.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <vector>

namespace torv::gedcom {
namespace {

UCollator* OpenCollator(const std::string& locale, UCollationStrength strength) {
  UErrorCode error = U_ZERO_ERROR;
  UCollator* collator = ucol_open(locale.c_str(), &error);
  // ICU answers an unknown locale with a warning and the root order, so this second try is for
  // real failures.
  if (U_FAILURE(error)) {
    error = U_ZERO_ERROR;
    collator = ucol_open("", &error);
    if (U_FAILURE(error)) return nullptr;
  }
  ucol_setStrength(collator, strength);
  return collator;
}

std::string SortKey(const UCollator* collator, std::string_view utf8) {
  if (collator == nullptr) return std::string(utf8);
  // UTF-16 never takes more units than UTF-8 takes bytes; the extra one holds the terminator.
  std::vector<UChar> text(utf8.size() + 1);
  int32_t length = 0;
  UErrorCode error = U_ZERO_ERROR;
  u_strFromUTF8WithSub(text.data(), static_cast<int32_t>(text.size()), &length, utf8.data(),
                       static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &error);
  if (U_FAILURE(error)) return std::string(utf8);
  std::string key(static_cast<size_t>(length) * 4 + 16, '\0');
  // ICU returns the full size even when the buffer is too small, so the next round fits. A size of
  // zero means failure and gives an empty key.
  for (;;) {
    int32_t needed =
        ucol_getSortKey(collator, text.data(), length, reinterpret_cast<uint8_t*>(key.data()),
                        static_cast<int32_t>(key.size()));
    if (needed <= static_cast<int32_t>(key.size())) {
      key.resize(needed > 0 ? static_cast<size_t>(needed) - 1 : 0);  // without the final zero
      return key;
    }
    key.resize(static_cast<size_t>(needed));
  }
}

}  // namespace

struct NameCollator::Collators {
  UCollator* letters_and_accents;
  UCollator* with_case;
  ~Collators() {
    ucol_close(letters_and_accents);
    ucol_close(with_case);
  }
};

NameCollator::NameCollator(const std::string& locale) {
  UCollator* letters = OpenCollator(locale, UCOL_SECONDARY);
  UCollator* with_case = OpenCollator(locale, UCOL_TERTIARY);
  if (letters != nullptr && with_case != nullptr) {
    collators_.reset(new Collators{letters, with_case});
    UErrorCode error = U_ZERO_ERROR;
    const char* valid = ucol_getLocaleByType(letters, ULOC_VALID_LOCALE, &error);
    if (U_SUCCESS(error) && valid != nullptr && std::string_view(valid) != "root") locale_ = valid;
    return;
  }
  // Collators never took these over, so a lone opened one is closed here.
  if (letters != nullptr) ucol_close(letters);
  if (with_case != nullptr) ucol_close(with_case);
}

NameCollator::~NameCollator() = default;

std::string NameCollator::Key(std::string_view utf8) {
  return SortKey(collators_ ? collators_->letters_and_accents : nullptr, utf8);
}

std::string NameCollator::CaseKey(std::string_view utf8) {
  return SortKey(collators_ ? collators_->with_case : nullptr, utf8);
}

std::string CollationLocale(const char* lc_all, const char* lc_collate, const char* lang) {
  std::string locale;
  for (const char* value : {lc_all, lc_collate, lang}) {
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  // Cutting before the comparison makes "C.UTF-8" count as "C"; with neither mark, the whole value
  // stays.
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale == "C" || locale == "POSIX") return "";
  return locale;
}

}  // namespace torv::gedcom
