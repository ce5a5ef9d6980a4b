/*
 * Composes a text to NFC through ICU's shared normalizer, and hands back the unchanged text when
 * ICU reports an error.
 */
#include "tools/gedcom_import/composed_text.h"

#include <unicode/normalizer2.h>

namespace torv::gedcom {

icu::UnicodeString Composed(const icu::UnicodeString& text) {
  UErrorCode error = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(error);
  if (U_FAILURE(error)) return text;
  icu::UnicodeString composed = nfc->normalize(text, error);
  return U_SUCCESS(error) ? composed : text;
}

}  // namespace torv::gedcom
