// Relationship labels: a person's relationship to the report's subject (the generation of the
// common ancestor and the person's own generation) and sex turned into a 12-character label such
// as Son, gFather, Brother, ggNephew, gUncle, Cousin, 2C1R or, under the civil rules, 3Cousin.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace torv {

inline constexpr int kLabelWidth = 12;

// Both generations count from the subject: 0 the subject's, negative older, positive younger.
struct Relationship {
  int AncestorGeneration = 0;
  int PersonGeneration = 0;
  bool operator==(const Relationship&) const = default;
};

// The generation prefix for k grand steps: "" below 2, "g", "gg", then "g" + (k - 2) + "g" with at
// most three digits of the count (g2g, g10g, g100g).
std::string Grand(int k);

// The label, exactly kLabelWidth characters (padded with blanks, a longer one cut). Only sex "M"
// selects the male words; civil selects the civil cousin numbering.
std::string RelationshipLabel(int ancestor_generation, int person_generation, char sex, bool civil);

// The labels of one print run, each composed once: a run meets a few pairs again and again. A
// small table keyed by the pair, the male or female words and the numbering keeps the labels met
// last.
class RelationshipLabels {
 public:
  // RelationshipLabel(pair, sex, civil); the text stays valid until the next call.
  std::string_view Of(const Relationship& pair, char sex, bool civil);

 private:
  struct Slot {
    Relationship pair;
    bool male = false;
    bool civil = false;
    bool filled = false;
    std::array<char, kLabelWidth> text;
  };
  static constexpr size_t kSlots = 256;

  std::array<Slot, kSlots> slots_{};
};

}  // namespace torv
