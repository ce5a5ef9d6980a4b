// The kinds of destination a print run can have, one row each, indexed by the kind: the answer
// and the label that choose it at the destination question (the "SELECT:" question is built from
// them), where its name comes from, how it opens, what its text pages start with and how wide and
// how ended their lines are, which checks apply to it, and whether its pages end with the
// printer's eject text. A new kind is one row here (and, when its pages are no text, a page
// format with its writer).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "output/print_context.h"
#include "platform/file_system.h"
#include "platform/status.h"

namespace torv {

enum class OutputKind { kScreen, kPrinter, kFile };
inline constexpr size_t kOutputKindCount = 3;

struct Destination;

struct DestinationKind {
  OutputKind kind;
  char answer;              // the key that chooses it at the destination question
  std::string_view label;   // its name at the destination question
  bool screen;              // the program's own screen: sent at once, nothing set up
  bool asks_for_name;       // the report file name is asked for (and kept in the block)
  bool checks_forms_width;  // the forms-width question applies
  bool ejects;              // pages end with the printer's eject text
  bool sends_each_page;     // every page goes out when it ends, so a printer starts at once
  bool waits_for_sheets;    // a wait byte in the eject text pauses before each page
  // Opens the destination's stream.
  Status (*open)(const PrintContext& context, const Destination& destination,
                 std::unique_ptr<OutputStream>* out);
  // What text pages begin with: the printer's set-up texts, or the screen's return to column 1.
  std::string (*start_text)(const PrintContext& context);
  // What ends each line of text pages.
  std::string (*line_end)(const PrintContext& context);
  // The longest line it takes, from the forms width.
  int (*line_width)(int forms_width);
};

// The kind chosen by a key at the destination question; null for any other key.
const DestinationKind* KindOfAnswer(char answer);
const DestinationKind& KindOf(OutputKind kind);
// The rows in their order at the destination question.
const std::array<DestinationKind, kOutputKindCount>& DestinationKinds();
// "SELECT:  (1)SCREEN  (2)PRINTER  (3)FILE", from the rows.
std::string DestinationQuestionText();

}  // namespace torv
