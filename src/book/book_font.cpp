/*
 * Finds the book's font family by asking fontconfig for a match and then checking the answer. A
 * match alone proves nothing, since fontconfig offers the nearest face it has for a name it does
 * not know; so the requested family, or the default one, must come back under its own name. Only a
 * missing default falls back to the system's serif.
 */
#include "book/book_font.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <memory>

namespace torv {
namespace {

struct ConfigFree {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternFree {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternFree>;

// The family of the face the configuration matches for `family`; empty when it matches none.
// `exact`: only a face that bears that family name counts, not a substitute.
std::string MatchedFamily(FcConfig* config, const char* family, bool exact) {
  PatternPtr wanted(FcPatternCreate());
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  PatternPtr face(FcFontMatch(config, wanted.get(), &result));
  if (face == nullptr) return "";
  FcChar8* name = nullptr;
  // A face may carry several family names, such as one per language, so an exact search compares
  // them in turn, without regard to case.
  for (int i = 0; FcPatternGetString(face.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (!exact || strcasecmp(reinterpret_cast<const char*>(name), family) == 0) {
      // The characters belong to the face, which is freed on return, so a copy goes out.
      return reinterpret_cast<const char*>(name);
    }
  }
  return "";
}

}  // namespace

Status ResolveBookFamily(const std::string& requested, std::string* family) {
  std::unique_ptr<FcConfig, ConfigFree> config(FcInitLoadConfigAndFonts());
  if (config == nullptr) return Status::NotFound("the font configuration cannot be loaded");
  const std::string wanted = requested.empty() ? kBookFontFamily : requested;
  std::string found = MatchedFamily(config.get(), wanted.c_str(), true);
  // A family asked for by name gets no substitute: its absence goes to the caller as an error.
  if (found.empty() && requested.empty()) found = MatchedFamily(config.get(), "serif", false);
  if (!found.empty()) {
    *family = found;
    return Status::Ok();
  }
  std::string advice = std::string("the book's own font, ") + kBookFontFamily +
                       ", comes with the Debian package " + kBookFontPackage +
                       " (apt-get install " + kBookFontPackage + ")";
  if (requested.empty()) return Status::NotFound("no serif font is installed: " + advice);
  return Status::NotFound("the font family \"" + requested +
                          "\" is not installed (fc-list : family lists those that are); " +
                          advice);
}

}  // namespace torv
