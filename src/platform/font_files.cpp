#include "platform/font_files.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace torv {
namespace {

struct PatternFree {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ConfigFree {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct FontSetFree {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternFree>;

// The file of a monospaced face; nullptr for any other face.
const FcChar8* MonospacedFaceFile(FcPattern* face) {
  int spacing = FC_PROPORTIONAL;
  FcChar8* file = nullptr;
  if (FcPatternGetInteger(face, FC_SPACING, 0, &spacing) != FcResultMatch || spacing != FC_MONO ||
      FcPatternGetString(face, FC_FILE, 0, &file) != FcResultMatch) {
    return nullptr;
  }
  return file;
}

Status NoFont(const std::string& why) {
  return Status::NotFound(std::string("no monospaced font (") + kReportFontFamily + "): " + why);
}

}  // namespace

Status FindMonospacedFont(std::string* path) {
  // A configuration of our own, so that the lookup leaves no state behind in the library.
  std::unique_ptr<FcConfig, ConfigFree> config(FcInitLoadConfigAndFonts());
  if (config == nullptr) return NoFont("the font configuration cannot be loaded");
  PatternPtr wanted(FcPatternCreate());
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kReportFontFamily));
  FcPatternAddInteger(wanted.get(), FC_SPACING, FC_MONO);
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(wanted.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  // The faces from the best match down, as the fonts describe themselves: the single best
  // match would carry the spacing asked for even when the face is proportional.
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcFontSet, FontSetFree> sorted(
      FcFontSort(config.get(), wanted.get(), FcFalse, nullptr, &result));
  const FcChar8* file = nullptr;
  for (int i = 0; sorted != nullptr && i < sorted->nfont && file == nullptr; ++i) {
    file = MonospacedFaceFile(sorted->fonts[i]);
  }
  if (file == nullptr) return NoFont("none is installed");
  *path = reinterpret_cast<const char*>(file);
  return Status::Ok();
}

}  // namespace torv
