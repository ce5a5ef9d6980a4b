// Settings that no page can be laid out with, refused before anything is printed, each with its
// message and a key (the print is then abandoned, LastKeyCode 27):
// - a text width T above 255, which LineText cannot hold, or a margin of 255 or more, which
//   leaves no room for text (a margin and the text together are cut to a line of 255);
// - a forms length too short for a page heading, one index line and the foot.
// Narrow pages are no fault here: the product name, the title and the page-number line start at
// position 1 at the least, and keep their whole text.
#pragma once

#include "output/print_job.h"

namespace torv {

// The shortest forms length whose pages hold a page heading, an index line and the foot.
int MinimumFormsLength(const DecodedOptions& options);
// The widest page whose text width fits in LineText, with margins below 255.
int MaximumPageWidth(const DecodedOptions& options);
// Runs once TextWidth is set; false (with the message acknowledged) when the layout is refused.
bool CheckLayoutLimits(PrintJob& job);

}  // namespace torv
