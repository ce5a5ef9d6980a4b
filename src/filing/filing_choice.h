// How a printed index files its names: word by word or letter by letter, Mc and M' as Mac or as
// spelled, a surname's particle ("van", "de la") before the name or after the given names, and
// whether the INDEX file's own order is kept instead. One choice for every index the program
// files (the book, the static HTML index), read from the options' words in one table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torv {

enum class FilingMode {
  kWordByWord,     // "Le Jeune" before "Leacock": a blank ends a word, and a word files first
  kLetterByLetter  // "Leacock" before "Le Jeune": blanks and hyphens are not read
};

enum class ParticlePlace {
  kBefore,  // "van Dijk, Anna" files under V
  kAfter    // "Dijk, Anna van" files under D, with "VAN DIJK, see DIJK" under V
};

enum class EntryOrder {
  kFiled,  // by the filing rules, when the INDEX file is sorted by name
  kIndex   // as the INDEX file lists the entries
};

struct FilingChoice {
  FilingMode mode = FilingMode::kWordByWord;
  bool mac = false;  // Mc and M' file as if spelled Mac
  ParticlePlace particles = ParticlePlace::kBefore;
  EntryOrder order = EntryOrder::kFiled;
  std::string locale;  // the collation's locale, "sv_SE"; empty for the root order
};

// The words of the options that set a choice ("--filing word", "--particles after",
// "--order index"), the same for every program that files names. nullopt for another word.
std::optional<FilingMode> FilingModeNamed(std::string_view word);
std::optional<ParticlePlace> ParticlePlaceNamed(std::string_view word);
std::optional<EntryOrder> EntryOrderNamed(std::string_view word);
// "word|letter", "after|before", "filed|index": the words for a usage line.
std::string FilingModeWords();
std::string ParticlePlaceWords();
std::string EntryOrderWords();

}  // namespace torv
