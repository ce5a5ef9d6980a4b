#include "output/destination_kinds.h"

#include <array>

namespace torv {
namespace {

constexpr int kFormsWidth = 0;
constexpr int kFileLineWidth = 255;

constexpr std::array<DestinationKind, 3> kKinds = {{
    // kind, answer, screen, asks for name, checks forms width, max line width, adds line feed,
    // ejects, sends each page, waits for sheets
    {OutputKind::kScreen, '1', true, false, true, kFormsWidth, false, false, true, false},
    {OutputKind::kPrinter, '2', false, false, true, kFormsWidth, false, true, true, true},
    {OutputKind::kFile, '3', false, true, false, kFileLineWidth, true, true, false, false},
}};

}  // namespace

const DestinationKind* KindOfAnswer(char answer) {
  for (const DestinationKind& kind : kKinds) {
    if (kind.answer == answer) return &kind;
  }
  return nullptr;
}

const DestinationKind& KindOf(OutputKind kind) {
  return kKinds[static_cast<size_t>(static_cast<int>(kind) - 1)];
}

}  // namespace torv
