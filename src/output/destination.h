// Where a print run goes, resolved once from the kind (the answer at the destination question,
// or what a run from a script was given) and the name: the kind's row, the device if the name is
// one, what is opened, the format of the pages, and how wide and how ended their lines are. The
// choice of destination, the opening of the channel and the choice of page writer all read it.
#pragma once

#include <string>
#include <string_view>

#include "output/destination_kinds.h"
#include "output/print_context.h"
#include "platform/devices.h"

namespace torv {

// What the pages become: text for the destination to print as it comes, a typeset document of
// the pages, the index set as a book, or the index as a folder of web pages.
enum class PageFormat { kText, kPdf, kBook, kWeb };

struct Destination {
  const DestinationKind* kind = nullptr;
  const Device* device = nullptr;  // the printer port or the screen; null for a file
  std::string name;                // as stored, with its padding: the messages show it so
  std::string target;              // what is opened: the name without the padding
  PageFormat format = PageFormat::kText;
  int line_width = 0;
  std::string line_end;
};

// The screen always gets text; a file, or a port that leads to a path, whose name ends in ".pdf"
// (any case) gets a PDF document, and so does a port that leads to the print server's client,
// unless that is asked for raw output. A file gets the book instead when the run asked for one,
// and any file name the web index's folder when the run asked for that.
Destination ResolveDestination(const PrintContext& context, const DestinationKind& kind,
                               std::string_view name);
// A run from a script: the kind is the one the name implies (KindOfDevice), "SCRN:" the screen,
// a printer port's name a printer, any other name a report file.
Destination DestinationNamed(const PrintContext& context, std::string_view name);

}  // namespace torv
