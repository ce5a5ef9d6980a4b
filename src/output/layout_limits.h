// Settings that no page can be laid out with, refused before anything is printed:
// - a text width T above 255, which the composed line cannot hold, or a margin of 255 or more,
//   which leaves no room for text (a margin and the text together are cut to a line of 255);
// - a forms length too short for a page heading, one index line and the foot.
// Narrow pages are no fault here: the product name, the title and the page-number line start at
// position 1 at the least, and keep their whole text.
#pragma once

#include <optional>

#include "output/output_messages.h"
#include "settings/index_options.h"

namespace torv {

// The shortest forms length whose pages hold a page heading, an index line and the foot.
int MinimumFormsLength(const DecodedOptions& options);
// The widest page whose text width fits in the composed line, with margins below 255.
int MaximumPageWidth(const DecodedOptions& options);
// The refusal's message, or nullopt when pages can be laid out with the options (PW as widened)
// and the forms length.
std::optional<LineMessage> LayoutRefusal(const DecodedOptions& options, int forms_length);

}  // namespace torv
