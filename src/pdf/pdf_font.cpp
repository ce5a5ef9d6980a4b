/*
 * Reads a font file with FreeType, checks its glyphs and wraps the face for cairo. Load keeps the
 * FreeType library and face together in one block, which it frees itself on each failure and
 * otherwise ties to the cairo face as user data. From then on the PdfFont holds a reference to the
 * cairo face, and FreeFace runs when cairo drops the last one.
 */
#include "pdf/pdf_font.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdio>
#include <utility>

#include "platform/cp437.h"

namespace torv {
namespace {

struct ByteRange {
  uint8_t first;
  uint8_t last;
};

// The characters a name or a text can hold, which the face must have.
constexpr std::array<ByteRange, 3> kRequiredCharacters = {{
    {0x20, 0x7E},  // printable ASCII
    {0x80, 0xAF},  // accented letters, currency signs, punctuation
    {0xE0, 0xFF},  // Greek letters and signs
}};

// FreeType's library and the face, freed together when cairo lets go of the face.
struct FreeTypeFace {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

// Takes a block at any stage of loading, since handles not yet made are null. The face goes before
// the library it came from.
void FreeFace(void* data) {
  auto* owned = static_cast<FreeTypeFace*>(data);
  if (owned->face != nullptr) FT_Done_Face(owned->face);
  if (owned->library != nullptr) FT_Done_FreeType(owned->library);
  delete owned;
}

// Cairo tells user data apart by the key's address, so the key needs static storage and its
// content does not matter.
const cairo_user_data_key_t kFaceKey{};

std::string CharacterName(uint8_t byte) {
  std::string name;
  AppendUtf8(name, Cp437ToUnicode(byte));
  char code[8];
  std::snprintf(code, sizeof code, "0x%02X", byte);
  return "\"" + name + "\" (" + code + ")";
}

// The advance, in font units, that every required glyph has; fails when one is missing or wider.
Status CheckCoverageAndPitch(const std::string& path, FT_Face face, FT_Pos* advance) {
  const uint8_t first = kRequiredCharacters.front().first;
  for (const ByteRange& range : kRequiredCharacters) {
    // The counter is an int because the last range ends at 0xFF: a uint8_t would wrap to 0 and the
    // loop would never end.
    for (int byte = range.first; byte <= range.last; ++byte) {
      uint8_t character = static_cast<uint8_t>(byte);
      FT_UInt glyph = FT_Get_Char_Index(face, Cp437ToUnicode(character));
      // Glyph index 0 is the font's missing glyph. FT_LOAD_NO_SCALE gives metrics in font units,
      // so no size has to be set on the face first.
      if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) {
        return Status::Invalid("the font " + path + " has no glyph for " +
                               CharacterName(character));
      }
      FT_Pos width = face->glyph->metrics.horiAdvance;
      // The first character, the blank at 0x20, sets the width the others must match: with a blank
      // of 600 units, a letter of 612 is refused.
      if (character == first) {
        *advance = width;
      } else if (width != *advance) {
        return Status::Invalid("the font " + path +
                               " is not monospaced: " + CharacterName(character) +
                               " is not as wide as " + CharacterName(first));
      }
    }
  }
  return Status::Ok();
}

}  // namespace

// The source is left with a null face, so its destructor releases nothing.
PdfFont::PdfFont(PdfFont&& other) noexcept
    : face_(std::exchange(other.face_, nullptr)), advance_per_em_(other.advance_per_em_) {}

// The old face passes to `other`, whose destructor releases it; assigning a font to itself changes
// nothing.
PdfFont& PdfFont::operator=(PdfFont&& other) noexcept {
  std::swap(face_, other.face_);
  std::swap(advance_per_em_, other.advance_per_em_);
  return *this;
}

PdfFont::~PdfFont() {
  if (face_ != nullptr) cairo_font_face_destroy(face_);
}

Status PdfFont::Load(const std::string& path, PdfFont* font) {
  auto* owned = new FreeTypeFace;
  if (FT_Init_FreeType(&owned->library) != 0 ||
      FT_New_Face(owned->library, path.c_str(), 0, &owned->face) != 0) {
    FreeFace(owned);
    return Status::Invalid("the font " + path + " cannot be read");
  }
  FT_Face face = owned->face;
  if (!FT_IS_SCALABLE(face)) {
    FreeFace(owned);
    return Status::Invalid("the font " + path + " is not a scalable font");
  }
  FT_Pos advance = 0;
  if (Status checked = CheckCoverageAndPitch(path, face, &advance); !checked.ok()) {
    FreeFace(owned);
    return checked;
  }
  cairo_font_face_t* cairo_face = cairo_ft_font_face_create_for_ft_face(face, 0);
  // Once this succeeds cairo owns the block, and it must not be freed here any more. On failure
  // nothing was attached, so both the cairo face and the block are released by hand.
  if (cairo_font_face_set_user_data(cairo_face, &kFaceKey, owned, FreeFace) !=
      CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(cairo_face);
    FreeFace(owned);
    return Status::Invalid("the font " + path + " cannot be used for drawing");
  }
  PdfFont loaded;
  loaded.face_ = cairo_face;
  // For example, 600 units in an em of 1000 give 0.6, so a 10 point font advances 6 points a
  // column.
  loaded.advance_per_em_ = static_cast<double>(advance) / face->units_per_EM;
  *font = std::move(loaded);
  return Status::Ok();
}

}  // namespace torv
