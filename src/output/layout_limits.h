// Settings that no page can be laid out with, refused before anything is printed, each with its
// message and a key (the print is then abandoned, LastKeyCode 27):
// - a line that LineText cannot hold: the wider margin plus the text width T above 255, which is
//   the page width above 255 + the narrower margin (T above 255 and a margin of 255 among it);
// - a forms length too short for a page heading, one index line and the foot.
// Narrow pages are no fault here: the product name, the title and the page-number line start at
// position 1 at the least, and keep their whole text.
#pragma once

#include "output/print_job.h"

namespace torv {

// The shortest forms length whose pages hold a page heading, an index line and the foot.
int MinimumFormsLength(const DecodedOptions& options);
// The widest page whose lines, margins included, fit in LineText.
int MaximumPageWidth(const DecodedOptions& options);
// Runs once TextWidth is set; false (with the message acknowledged) when the layout is refused.
bool CheckLayoutLimits(PrintJob& job);

}  // namespace torv
