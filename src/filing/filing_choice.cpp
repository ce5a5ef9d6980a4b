/*
 * Translates option words into filing choices and lists the same words for a usage line. Both
 * directions read the three tables below, so a row added there is accepted and listed at once. The
 * public functions only pick the table.
 */
#include "filing/filing_choice.h"

#include <array>

namespace torv {
namespace {

template <typename Value>
struct OptionWord {
  std::string_view word;
  Value value;
};

// The rows' order is the order of the usage text. The array's size must equal the number of rows:
// a spare row would have an empty word, which Named would match to an empty option and Joined
// would list.
constexpr std::array<OptionWord<FilingMode>, 2> kFilingModes = {{
    {.word = "word", .value = FilingMode::kWordByWord},
    {.word = "letter", .value = FilingMode::kLetterByLetter},
}};
constexpr std::array<OptionWord<ParticlePlace>, 2> kParticlePlaces = {{
    {.word = "after", .value = ParticlePlace::kAfter},
    {.word = "before", .value = ParticlePlace::kBefore},
}};
constexpr std::array<OptionWord<EntryOrder>, 2> kEntryOrders = {{
    {.word = "filed", .value = EntryOrder::kFiled},
    {.word = "index", .value = EntryOrder::kIndex},
}};

template <typename Value, size_t N>
std::optional<Value> Named(const std::array<OptionWord<Value>, N>& words, std::string_view word) {
  for (const OptionWord<Value>& row : words) {
    // The match is exact, case included, so "Word" gives nullopt.
    if (row.word == word) return row.value;
  }
  return std::nullopt;
}

template <typename Value, size_t N>
std::string Joined(const std::array<OptionWord<Value>, N>& words) {
  std::string joined;
  for (const OptionWord<Value>& row : words) {
    joined += (joined.empty() ? "" : "|") + std::string(row.word);
  }
  return joined;
}

}  // namespace

std::optional<FilingMode> FilingModeNamed(std::string_view word) {
  return Named(kFilingModes, word);
}
std::optional<ParticlePlace> ParticlePlaceNamed(std::string_view word) {
  return Named(kParticlePlaces, word);
}
std::optional<EntryOrder> EntryOrderNamed(std::string_view word) {
  return Named(kEntryOrders, word);
}
std::string FilingModeWords() { return Joined(kFilingModes); }
std::string ParticlePlaceWords() { return Joined(kParticlePlaces); }
std::string EntryOrderWords() { return Joined(kEntryOrders); }

}  // namespace torv
