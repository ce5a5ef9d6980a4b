// The letters of a locale's alphabet in their order, as the letter navigation shows them: "A" to
// "Z" in the root order, with "Å", "Ä" and "Ö" after "Z" under sv_SE. They are the headings of
// ICU's alphabetic index, the same that the filer files names under (filing/filed_index.h).
#pragma once

#include <string>
#include <vector>

namespace torv {

// UTF-8 headings; "A" to "Z" when ICU has no alphabet for the locale. The root order ("") is
// English's, as the filer's is.
std::vector<std::string> AlphabetOf(const std::string& locale);

}  // namespace torv
