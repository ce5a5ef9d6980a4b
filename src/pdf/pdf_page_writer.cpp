/*
 * Draws a report's text lines on PDF pages with cairo. Cairo writes the document through Append
 * into bytes_, and the writer's calls move what has gathered there to the caller's `out`, so the
 * PDF leaves in pieces as the run goes on. Line counts the lines of the page to find each
 * baseline, PageEnd closes the page and restarts the count, and Finish closes the document. Cairo
 * keeps its errors in its own objects; DocumentStatus collects them, at the start and in Finish.
 */
#include "pdf/pdf_page_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <string_view>

#include "pdf/pdf_font.h"
#include "pdf/pdf_page_geometry.h"
#include "platform/cp437.h"
#include "platform/font_files.h"

namespace torv {

class PdfPageWriter : public PageWriter {
 public:
  PdfPageWriter(PdfFont font, const PdfPageGeometry& page, const PdfPageSetup& setup);
  ~PdfPageWriter() override;

  void Begin(std::string& out) override { TakeBytes(out); }
  // The page's label is the number printed on it, so that a viewer's page 37 is page 37.
  void PageBegins(int page_number) override {
    // Cairo gives the label to the current page, so it has to be set before PageEnd shows that
    // page.
    cairo_pdf_surface_set_page_label(surface_, std::to_string(page_number).c_str());
  }
  void Line(std::string_view page_line, std::string& out) override;
  void Eject(std::string_view, std::string&) override {}
  void PageEnd(std::string& out) override;
  Status Finish(std::string& out) override;
  // A document that is not finished is no document.
  bool KeepsAnUnfinishedReport() const override { return false; }
  void FitColumns(int first_column, int last_column) override;

  // Ok while cairo has met no failure.
  Status DocumentStatus() const;

 private:
  static cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length);
  void DrawLine(std::string_view page_line, int line);
  void TakeBytes(std::string& out);

  // The order of the members matters: they are initialised in this order, the surface is given the
  // address of bytes_, and cr_ is created from surface_. That address is also why a writer must
  // stay where it was made.
  PdfFont font_;
  PdfPageSetup setup_;
  PdfPageGeometry page_;
  std::string bytes_;  // what cairo has written and `out` has not received yet
  cairo_surface_t* surface_;
  cairo_t* cr_;
  int lines_on_page_ = 0;
};

namespace {

// The length is given because a view made from the bare literal would stop at the zero byte and
// hold the blank alone.
constexpr std::string_view kBlanks{" \0", 2};  // byte 0 shows as a blank

void SetMetadata(cairo_surface_t* surface, cairo_pdf_metadata_t field, std::string_view text) {
  cairo_pdf_surface_set_metadata(surface, field, Cp437TextToUtf8(text).c_str());
}

// Glyph outlines as drawn, not fitted to a screen's pixels: the advances stay exact.
void UseUnhintedText(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace

PdfPageWriter::PdfPageWriter(PdfFont font, const PdfPageGeometry& page, const PdfPageSetup& setup)
    : font_(std::move(font)),
      setup_(setup),
      page_(page),
      surface_(cairo_pdf_surface_create_for_stream(&PdfPageWriter::Append, &bytes_,
                                                   page.paper_width, page.paper_height)),
      cr_(cairo_create(surface_)) {
  // Title and creator come in the PC character set, and cairo wants UTF-8.
  SetMetadata(surface_, CAIRO_PDF_METADATA_TITLE, setup.title);
  SetMetadata(surface_, CAIRO_PDF_METADATA_CREATOR, setup.creator);
  cairo_set_font_face(cr_, font_.face());
  cairo_set_font_size(cr_, page_.font_size);
  UseUnhintedText(cr_);
  cairo_set_source_rgb(cr_, 0, 0, 0);
}

// Destroying a surface that was not finished finishes it, which can still call Append. This body
// runs before the members are destroyed, so bytes_ and font_ are still there for it.
PdfPageWriter::~PdfPageWriter() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

// Cairo's write callback; `closure` is the writer's bytes_. It only gathers in memory, so it
// reports success each time, and failures to write the output show up elsewhere.
cairo_status_t PdfPageWriter::Append(void* closure, const unsigned char* data,
                                     unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void PdfPageWriter::TakeBytes(std::string& out) {
  out += bytes_;
  bytes_.clear();
}

void PdfPageWriter::Line(std::string_view page_line, std::string& out) {
  // Blank lines count too, though DrawLine draws nothing for them; otherwise the lines after them
  // would move up.
  ++lines_on_page_;
  DrawLine(page_line, lines_on_page_);
  TakeBytes(out);
}

void PdfPageWriter::DrawLine(std::string_view page_line, int line) {
  // Blanks at both ends are dropped and made good by the column: for four blanks and "Abbot",
  // `first` is 4 and the A goes to column 5. Blanks inside the text stay, as each takes a column.
  size_t first = page_line.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return;
  size_t last = page_line.find_last_not_of(kBlanks);
  std::string text;
  for (char c : page_line.substr(first, last - first + 1)) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed.
    AppendUtf8(text, Cp437ToUnicode(static_cast<uint8_t>(c)));
  }
  cairo_glyph_t* glyphs = nullptr;
  int glyph_count = 0;
  cairo_text_cluster_t* clusters = nullptr;
  int cluster_count = 0;
  cairo_text_cluster_flags_t flags{};
  // A failure here puts the scaled font in error, which DocumentStatus reports.
  if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr_), 0, 0, text.data(),
                                       static_cast<int>(text.size()), &glyphs, &glyph_count,
                                       &clusters, &cluster_count, &flags) != CAIRO_STATUS_SUCCESS) {
    return;
  }
  // One glyph per character, each at its own column whatever its advance.
  for (int i = 0; i < glyph_count; ++i) {
    glyphs[i].x = page_.ColumnX(static_cast<int>(first) + 1 + i);
    glyphs[i].y = page_.Baseline(line);
  }
  // The text and clusters go along with the glyphs so that the PDF can be searched and copied as
  // text, even where a character is drawn as the missing-glyph box.
  cairo_show_text_glyphs(cr_, text.data(), static_cast<int>(text.size()), glyphs, glyph_count,
                         clusters, cluster_count, flags);
  cairo_glyph_free(glyphs);
  cairo_text_cluster_free(clusters);
}

// The lines' columns centred on the paper; lines wider than the forms (a file's, up to 255
// characters) get a smaller pitch on the same paper instead of running off its edge.
void PdfPageWriter::FitColumns(int first_column, int last_column) {
  // An empty or reversed span leaves the layout as it was.
  if (first_column < 1 || last_column < first_column) return;
  // Computed afresh from the setup, so repeated calls do not add up. On paper of 612 by 792 points
  // with forms of 80 columns by 60 lines and an advance of 0.6, columns 1 to 100 bring the pitch
  // from 6.75 to 5.4 and the font size from 11.25 to 9. Lines drawn before the call keep their old
  // places.
  page_ = PdfGeometryFor(*setup_.paper, setup_.forms_width, setup_.forms_length,
                         {first_column, last_column}, font_.advance_per_em());
  cairo_set_font_size(cr_, page_.font_size);
}

void PdfPageWriter::PageEnd(std::string& out) {
  // Emits the page and leaves a clear one; font, size and colour stay set in the context.
  cairo_show_page(cr_);
  lines_on_page_ = 0;
  TakeBytes(out);
}

Status PdfPageWriter::Finish(std::string& out) {
  // Closes a last page that has lines but was not ended. After a PageEnd the count is 0, so no
  // blank page is added.
  if (lines_on_page_ > 0) PageEnd(out);
  // Taken before the surface is finished, so a drawing failure is the one reported; the second
  // check catches what goes wrong while finishing.
  Status drawn = DocumentStatus();
  cairo_surface_finish(surface_);
  // Finishing writes the rest of the document into bytes_, so the bytes are collected once more.
  TakeBytes(out);
  if (!drawn.ok()) return drawn;
  return DocumentStatus();
}

Status PdfPageWriter::DocumentStatus() const {
  // The first object in error gives the message. The scaled font is asked as well because DrawLine
  // returns silently when it cannot make glyphs.
  cairo_status_t status = cairo_surface_status(surface_);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_status(cr_);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_scaled_font_status(cairo_get_scaled_font(cr_));
  if (status == CAIRO_STATUS_SUCCESS) return Status::Ok();
  return Status::IoError(std::string("the PDF document cannot be made: ") +
                         cairo_status_to_string(status));
}

Status MakePdfPageWriter(const PdfPageSetup& setup, std::unique_ptr<PageWriter>* out) {
  // PdfGeometryFor divides by the forms length and needs both sizes to be at least 1.
  if (setup.forms_width < 1 || setup.forms_length < 1) {
    return Status::Invalid("forms of " + std::to_string(setup.forms_width) + " columns by " +
                           std::to_string(setup.forms_length) + " lines cannot be typeset");
  }
  std::string font_file = setup.font_file;
  if (font_file.empty()) {
    if (Status found = FindMonospacedFont(&font_file); !found.ok()) return found;
  }
  PdfFont font;
  if (Status loaded = PdfFont::Load(font_file, &font); !loaded.ok()) return loaded;
  // The writer keeps this copy with the paper filled in, because FitColumns reads the paper again
  // without a check.
  PdfPageSetup resolved = setup;
  if (!resolved.paper) resolved.paper = SystemPaper();
  // The full forms width is the text block until FitColumns gives the columns in use.
  PdfPageGeometry page = PdfGeometryFor(*resolved.paper, setup.forms_width, setup.forms_length,
                                        {1, setup.forms_width}, font.advance_per_em());
  auto writer = std::make_unique<PdfPageWriter>(std::move(font), page, resolved);
  // Cairo's create functions return an object in error, not null, so a failed start is found only
  // by asking.
  if (Status made = writer->DocumentStatus(); !made.ok()) return made;
  *out = std::move(writer);
  return Status::Ok();
}

}  // namespace torv
