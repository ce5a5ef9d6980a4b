// The document's language (the catalog's /Lang), which cairo does not write: added to the
// finished PDF as an incremental update, the catalog written again with the entry and a cross-
// reference section for it, so that nothing cairo wrote moves.
#pragma once

#include <string>

#include "platform/status.h"

namespace torv {

// Adds /Lang (language) to the PDF in *pdf, a language tag such as "en" or "de-CH". Fails when
// the tag holds other than letters, digits and hyphens, or the document's trailer or catalog
// cannot be found.
Status AddDocumentLanguage(const std::string& language, std::string* pdf);

}  // namespace torv
