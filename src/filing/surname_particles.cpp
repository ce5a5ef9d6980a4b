/*
 * Splits a surname by measuring every particle of a fixed table against its beginning and keeping
 * the longest match. The measured length takes in the blanks after the particle, so the name
 * starts exactly there and the particle only needs its trailing blanks cut off.
 */
#include "filing/surname_particles.h"

#include <array>

namespace torv {
namespace {

struct Particle {
  std::string_view text;       // in small letters; one ending in an apostrophe joins the name
  std::string_view languages;  // the languages whose surnames carry it, by their ISO 639 codes
};

// Row order does not affect the result, since the longest match wins. The texts must be in small
// letters because only the surname is folded.
constexpr std::array<Particle, 33> kParticles = {{
    {.text = "van", .languages = "nl"},      {.text = "van der", .languages = "nl"},
    {.text = "van den", .languages = "nl"},  {.text = "van de", .languages = "nl"},
    {.text = "van 't", .languages = "nl"},   {.text = "ver", .languages = "nl"},
    {.text = "ten", .languages = "nl"},      {.text = "ter", .languages = "nl"},
    {.text = "te", .languages = "nl"},       {.text = "de", .languages = "fr es pt nl it"},
    {.text = "de la", .languages = "fr es"}, {.text = "de las", .languages = "es"},
    {.text = "de los", .languages = "es"},   {.text = "del", .languages = "es it"},
    {.text = "della", .languages = "it"},    {.text = "degli", .languages = "it"},
    {.text = "des", .languages = "fr"},      {.text = "du", .languages = "fr"},
    {.text = "d'", .languages = "fr it"},    {.text = "d\u2019", .languages = "fr it"},
    {.text = "le", .languages = "fr"},       {.text = "la", .languages = "fr it es"},
    {.text = "von", .languages = "de sv"},   {.text = "von der", .languages = "de"},
    {.text = "von dem", .languages = "de"},  {.text = "vom", .languages = "de"},
    {.text = "zu", .languages = "de"},       {.text = "von und zu", .languages = "de"},
    {.text = "di", .languages = "it"},       {.text = "da", .languages = "it pt"},
    {.text = "dos", .languages = "pt"},      {.text = "af", .languages = "sv da"},
    {.text = "av", .languages = "sv no"},
}};

// Folds A to Z only; other bytes, such as those of a UTF-8 apostrophe, must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithFolded(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (Lower(text[i]) != prefix[i]) return false;
  }
  return true;
}

// The length of the particle with what separates it from the name, or 0 when it does not
// begin the surname.
size_t MatchedLength(std::string_view surname, std::string_view particle) {
  if (!StartsWithFolded(surname, particle)) return 0;
  // Decided by the last character: "van 't" has an apostrophe but ends in a letter, so it still
  // needs a blank after it.
  bool joins = particle.ends_with("'") || particle.ends_with("\u2019");
  size_t end = particle.size();
  if (!joins) {
    // The blank keeps "van" from matching "Vance"; testing the size first keeps the index inside
    // the surname.
    if (end >= surname.size() || surname[end] != ' ') return 0;
    while (end < surname.size() && surname[end] == ' ') ++end;
  }
  // A particle with nothing after it is no match, so the surname "Van" stays whole.
  return end < surname.size() ? end : 0;
}

}  // namespace

ParticleSplit SplitParticle(std::string_view surname) {
  size_t longest = 0;
  for (const Particle& particle : kParticles) {
    // For "Van der Berg", "van" measures 4 and "van der" 8, while "van de" fails on the "r"; 8
    // wins and leaves "Berg".
    longest = std::max(longest, MatchedLength(surname, particle.text));
  }
  if (longest == 0) return {"", std::string(surname)};
  std::string_view particle = surname.substr(0, longest);
  while (particle.ends_with(' ')) particle.remove_suffix(1);
  // Both parts are copied, so the result does not depend on the caller's buffer.
  return {std::string(particle), std::string(surname.substr(longest))};
}

}  // namespace torv
