// The particles that may begin a surname ("van", "van der", "de la", "von", "d'"), each with the
// languages whose names carry it, and the split of a surname into its particle and the name
// that follows.
#pragma once

#include <string>
#include <string_view>

namespace torv {

struct ParticleSplit {
  std::string particle;  // as the surname spells it: "van der"; empty when it has none
  std::string name;      // the rest: "Berg"; the whole surname when it has no particle
};

// The longest particle the surname begins with, matched without regard to case, when a name
// follows it (after a blank, or at once after an apostrophe: "d'Arcy").
ParticleSplit SplitParticle(std::string_view surname);

}  // namespace torv
