// The kinds of destination a print run can have, one row each: the answer that chooses it at the
// destination question, where its name comes from, which checks and line ends apply to it, and
// whether its pages end with the printer's eject text. A new kind is one row here and one writer
// for its channel.
#pragma once

#include <string_view>

namespace torv {

enum class OutputKind { kScreen = 1, kPrinter = 2, kFile = 3 };

struct DestinationKind {
  OutputKind kind;
  char answer;              // the key that chooses it at the destination question
  bool screen;              // the program's own screen: lines end with a blank and a new line,
                            // the cursor is placed and nothing is set up
  bool asks_for_name;       // the report file name is asked for (and kept in the block)
  bool checks_forms_width;  // the forms-width question applies
  int max_line_width;       // the longest line it takes; 0 for the forms width
  bool adds_line_feed;      // a line feed follows the printer's line end when that holds none
  bool ejects;              // pages end with the printer's eject text
  bool sends_each_page;     // every page goes out when it ends, so a printer starts at once
  bool waits_for_sheets;    // a wait byte in the eject text pauses before each page
};

// The kind chosen by a key at the destination question; null for any other key.
const DestinationKind* KindOfAnswer(char answer);
const DestinationKind& KindOf(OutputKind kind);

}  // namespace torv
