#include "platform/paper.h"

#include <paper.h>

#include <cstdlib>
#include <memory>

namespace torv {
namespace {

constexpr double kPointsPerMillimetre = 72 / 25.4;

struct FreeName {
  void operator()(char* name) const { std::free(name); }
};

// The library's tables need no set-up in practice, but its interface asks for the pairing.
class PaperLibrary {
 public:
  PaperLibrary() { paperinit(); }
  ~PaperLibrary() { paperdone(); }
  PaperLibrary(const PaperLibrary&) = delete;
  PaperLibrary& operator=(const PaperLibrary&) = delete;
};

std::optional<Paper> LookUp(const std::string& name) {
  const struct paper* found = paperinfo(name.c_str());
  if (found == nullptr) return std::nullopt;
  return Paper{papername(found), paperpswidth(found), paperpsheight(found)};
}

}  // namespace

Paper SystemPaper() {
  PaperLibrary library;
  // systempapername reads PAPERSIZE, then the papersize file; nullptr when neither is set.
  std::unique_ptr<char, FreeName> configured(systempapername());
  if (configured != nullptr) {
    if (std::optional<Paper> paper = LookUp(configured.get())) return *paper;
  }
  return Paper{"a4", 210 * kPointsPerMillimetre, 297 * kPointsPerMillimetre};
}

std::optional<Paper> PaperNamed(std::string_view name) {
  PaperLibrary library;
  return LookUp(std::string(name));
}

}  // namespace torv
