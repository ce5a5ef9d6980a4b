/*
 * Holds the constant table of destination kinds and the small functions its rows point to. The
 * lookups return pointers and references into that table, so they stay valid for the whole run.
 * Callers act through a row's flags and functions instead of switching on the kind.
 */
#include "output/destination_kinds.h"

#include <algorithm>

#include "output/destination.h"
#include "output/open_output.h"

namespace torv {
namespace {

constexpr int kScreenLineWidth = 79;  // the 80th column would wrap
constexpr int kFileLineWidth = 255;

Status OpenScreen(const PrintContext& context, const Destination&,
                  std::unique_ptr<OutputStream>* out) {
  return OpenScreenOutput(context, out);
}

Status OpenNamed(const PrintContext& context, const Destination& destination,
                 std::unique_ptr<OutputStream>* out) {
  return OpenNamedOutput(context, destination, out);
}

std::string ScreenStart(const PrintContext&) { return "\r"; }
// The two set-up texts are sent as one, in this order; files begin with them too.
std::string PrinterStart(const PrintContext& context) {
  return std::string(context.PrinterParam(1)) + std::string(context.PrinterParam(2));
}

std::string ScreenLineEnd(const PrintContext&) { return " \n"; }
std::string PrinterLineEnd(const PrintContext& context) {
  return std::string(context.PrinterParam(3));
}
// A file's lines end in a line feed even when the printer's line end holds none.
std::string FileLineEnd(const PrintContext& context) {
  std::string end(context.PrinterParam(3));
  if (end.find('\n') == std::string::npos) end += '\n';
  return end;
}

// A forms width of 132 becomes 79 on the screen, while 60 stays 60.
int ScreenLineWidth(int forms_width) { return std::min(forms_width, kScreenLineWidth); }
int FormsLineWidth(int forms_width) { return forms_width; }
// The forms width is ignored for a file, which fits with its row not asking for the forms-width
// check.
int FileLineWidth(int) { return kFileLineWidth; }

// The initializers are positional, and six of them are neighbouring booleans: a swapped pair still
// compiles, so check each against the column list below.
constexpr std::array<DestinationKind, kOutputKindCount> kKinds = {{
    // kind, answer, label, screen, asks for name, checks forms width, ejects, sends each page,
    // waits for sheets, open, start text, line end, line width
    {OutputKind::kScreen, '1', "SCREEN", true, false, true, false, true, false, OpenScreen,
     ScreenStart, ScreenLineEnd, ScreenLineWidth},
    {OutputKind::kPrinter, '2', "PRINTER", false, false, true, true, true, true, OpenNamed,
     PrinterStart, PrinterLineEnd, FormsLineWidth},
    {OutputKind::kFile, '3', "FILE", false, true, false, true, false, false, OpenNamed,
     PrinterStart, FileLineEnd, FileLineWidth},
}};

// KindOf uses the kind's number as the index, so a row out of place would quietly yield another
// kind's settings. This check turns that into a compile error.
constexpr bool IndexedByKind() {
  for (size_t i = 0; i < kKinds.size(); ++i) {
    if (static_cast<size_t>(kKinds[i].kind) != i) return false;
  }
  return true;
}
static_assert(IndexedByKind(), "the destination kinds stand in the order of OutputKind");

}  // namespace

// Searches by key instead of computing an index, so the answers need not be consecutive or follow
// the row order.
const DestinationKind* KindOfAnswer(char answer) {
  for (const DestinationKind& kind : kKinds) {
    if (kind.answer == answer) return &kind;
  }
  return nullptr;
}

// at() throws for a value outside the table instead of reading past its end.
const DestinationKind& KindOf(OutputKind kind) { return kKinds.at(static_cast<size_t>(kind)); }

const std::array<DestinationKind, kOutputKindCount>& DestinationKinds() { return kKinds; }

std::string DestinationQuestionText() {
  std::string text = "SELECT:";
  for (const DestinationKind& kind : kKinds) {
    text += "  (";
    text += kind.answer;
    text += ")";
    text += kind.label;
  }
  return text;
}

}  // namespace torv
