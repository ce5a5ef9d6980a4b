// The face a typeset report is drawn in: one font file, read with FreeType, checked, and handed
// to cairo as that same face, so the face that passed the check is the face the PDF embeds.
//
// The check: the file is a scalable font; it has a glyph for every character of the PC character
// set that names and texts are made of (printable ASCII 0x20-0x7E, the accented letters, currency
// signs and punctuation 0x80-0xAF, the Greek letters and signs 0xE0-0xFF); and all those glyphs
// have one advance width, so that columns line up. The screen symbols (0x01-0x1F, 0x7F) and the
// box-drawing and block characters (0xB0-0xDF) may be missing: they are drawn as the font's
// missing-glyph box, at their column, and still read back as their characters.
#pragma once

#include <string>

#include "platform/status.h"

typedef struct _cairo_font_face cairo_font_face_t;

namespace torv {

class PdfFont {
 public:
  PdfFont() = default;
  PdfFont(const PdfFont&) = delete;
  PdfFont& operator=(const PdfFont&) = delete;
  PdfFont(PdfFont&& other) noexcept;
  PdfFont& operator=(PdfFont&& other) noexcept;
  ~PdfFont();

  // Reads and checks the font file. Fails (Invalid) with a message that names the file and says
  // what is wrong: it cannot be read as a font, is not scalable, lacks a character, or is not
  // monospaced.
  static Status Load(const std::string& path, PdfFont* font);

  // The cairo face; it stays valid while this PdfFont lives.
  cairo_font_face_t* face() const { return face_; }
  // The advance of every glyph as a fraction of the font size.
  double advance_per_em() const { return advance_per_em_; }

 private:
  cairo_font_face_t* face_ = nullptr;
  double advance_per_em_ = 0;
};

}  // namespace torv
