/*
 * Composes a label from two generations, a sex and the civil flag. ComposeLabel picks the first
 * rule that fits and builds the words with Grand, Word and CousinLabel; RelationshipLabel fits the
 * result to the fixed width. RelationshipLabels puts a table of composed labels in front, so a
 * repeated pair costs one lookup.
 */
#include "index/relationship_label.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace torv {
namespace {

struct WordPair {
  std::string_view male;
  std::string_view female;
};

inline constexpr WordPair kChild = {"Son", "Daughter"};
inline constexpr WordPair kParent = {"Father", "Mother"};
inline constexpr WordPair kSibling = {"Brother", "Sister"};
inline constexpr WordPair kSiblingsChild = {"Nephew", "Niece"};
inline constexpr WordPair kParentsSibling = {"Uncle", "Aunt"};

// The decimal digits of |n|, without sign.
std::string Digits(int64_t n) { return std::to_string(n < 0 ? -n : n); }

std::string Word(const WordPair& pair, char sex) {
  return std::string(sex == 'M' ? pair.male : pair.female);
}

// With a = -3, b = 1 the degree is |-3 + 1| = 2 and the removal 1: "2C1R", or under the civil
// rules 2 * 2 + 1 - 1 = "4Cousin". For an older person (b < 0) the degree counts down from that
// person's generation: a = -3, b = -1 gives |-3 + 1 + 1| = 1, so "1C1R".
std::string CousinLabel(int a, int b, bool civil) {
  int64_t degree = std::llabs(b < 0 ? int64_t{a} + 1 - b : int64_t{a} + 1);
  int64_t removal = std::llabs(int64_t{b});
  if (civil) return Digits(2 * degree + removal - 1) + "C" + "ousin";
  if (removal != 0) return Digits(degree) + "C" + Digits(removal).substr(0, 4) + "R";
  return (degree == 1 ? std::string() : Digits(degree)) + "C" + "ousin";
}

// The label before padding, by the first rule that applies.
std::string ComposeLabel(int a, int b, char sex, bool civil) {
  // The order matters, as later rules rely on earlier ones having failed: the uncle test b - a <=
  // 1 would also take b == a, which is a parent.
  if (a == 0 && b == 0) return {};
  if (a == 0) return Grand(b) + Word(kChild, sex);
  if (b == a) return Grand(-a) + Word(kParent, sex);
  if (a == -1 && b <= 0) return Word(kSibling, sex);
  if (a == -1) return Grand(b) + Word(kSiblingsChild, sex);
  if (int64_t{b} - a <= 1) return Grand(-a - 1) + Word(kParentsSibling, sex);
  return CousinLabel(a, b, civil);
}

}  // namespace

std::string Grand(int k) {
  if (k < 2) return {};
  if (k == 2) return "g";
  if (k == 3) return "gg";
  // The count is cut to three digits, not rounded: k = 1002 gives "g100g".
  return "g" + Digits(int64_t{k} - 2).substr(0, 3) + "g";
}

std::string RelationshipLabel(int ancestor_generation, int person_generation, char sex,
                              bool civil) {
  std::string label = ComposeLabel(ancestor_generation, person_generation, sex, civil);
  label.resize(kLabelWidth, ' ');
  return label;
}

std::string_view RelationshipLabels::Of(const Relationship& pair, char sex, bool civil) {
  // Any sex but 'M' counts as female, so such codes share one slot.
  bool male = sex == 'M';
  // The generations of one report lie close together: their low bits tell the pairs apart.
  uint32_t key = (static_cast<uint32_t>(pair.AncestorGeneration) & 0xF) << 4 |
                 (static_cast<uint32_t>(pair.PersonGeneration) & 0x7) << 1 | (male ? 1u : 0u);
  // The key leaves out the numbering and the higher generation bits, so person generations 0 and 8
  // can meet in one slot. The full comparison below catches this, and the newcomer replaces the
  // old label.
  Slot& slot = slots_[key % kSlots];
  if (!slot.filled || slot.pair != pair || slot.male != male || slot.civil != civil) {
    std::string label = RelationshipLabel(pair.AncestorGeneration, pair.PersonGeneration,
                                          male ? 'M' : 'F', civil);
    std::copy_n(label.data(), kLabelWidth, slot.text.data());
    slot.pair = pair;
    slot.male = male;
    slot.civil = civil;
    slot.filled = true;
  }
  return std::string_view(slot.text.data(), kLabelWidth);
}

}  // namespace torv
