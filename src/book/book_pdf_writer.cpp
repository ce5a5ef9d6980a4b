/*
 * Gathers the entries of a run in memory and, at the end, files them, plans the blocks and draws
 * the book through cairo into a PDF held in a string. The factory settles page geometry, font
 * family and filing rules first, so a writer is made only when all three succeed. The entries must
 * be added before Finish, and the page count stays 0 until Finish has composed the pages.
 */
#include <cairo-pdf.h>
#include <cairo.h>

#include "book/book_composer.h"
#include "book/book_font.h"
#include "book/book_geometry.h"
#include "book/book_markup.h"
#include "book/book_pdf_language.h"
#include "book/book_plan.h"
#include "book/book_writer.h"
#include "book/headnote.h"
#include "filing/filed_index.h"
#include "platform/message_catalogue.h"

namespace torv {
namespace {

class BookPdfWriter : public BookWriter {
 public:
  BookPdfWriter(const BookSetup& setup, const BookGeometry& page, std::string family,
                std::unique_ptr<IndexFiler> filer)
      : setup_(setup), page_(page), family_(std::move(family)), filer_(std::move(filer)) {}

  void Add(BookEntry entry) override { entries_.push_back(std::move(entry)); }
  int PageCount() const override { return pages_; }

  Status Finish(std::string& out) override {
    // The book's own words, from here on, are in its language.
    UseMessageLanguage(setup_.language);
    // Kept as a local to the end of Finish, because the blocks planned from it hold pointers to
    // its groups and lines.
    FiledIndex filed = filer_->File(FilingEntriesOf(entries_), setup_.name_order);
    std::vector<BookBlock> blocks = PlanBook(filed);
    std::string bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        &BookPdfWriter::Append, &bytes, page_.paper_width, page_.paper_height);
    SetMetadata(surface);
    cairo_t* cr = cairo_create(surface);
    BookText text{family_, CleanUtf8(setup_.title),
                  setup_.headnote ? CleanUtf8(*setup_.headnote) : DefaultHeadnote(setup_)};
    pages_ = ComposeBook(cr, page_, text, setup_.first_folio, setup_.settings.first_page, blocks,
                         entries_);
    // The status is read while the context still exists. A cairo context keeps its first error, so
    // this one check covers all the drawing.
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    // Finishing sends the remaining output through Append, so bytes is complete only after it. The
    // surface's status is therefore taken afterwards, and an earlier drawing error keeps
    // precedence.
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
      return Status::IoError(std::string("the book cannot be made: ") +
                             cairo_status_to_string(status));
    }
    // Works on the local bytes, so a failure here still leaves out untouched.
    if (Status marked = AddDocumentLanguage(setup_.language, &bytes); !marked.ok()) return marked;
    out += bytes;
    return Status::Ok();
  }

 private:
  static cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  }

  void SetMetadata(cairo_surface_t* surface) const {
    std::string title = CleanUtf8(setup_.title);
    std::string subject(Translated("Index of the {report}"));
    // A translation without the field is used as it stands. The report name "Ancestor Report"
    // gives "Index of the Ancestor Report" in English.
    if (size_t at = subject.find("{report}"); at != std::string::npos) {
      subject.replace(at, std::string_view("{report}").size(), CleanUtf8(setup_.report_name));
    }
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_SUBJECT, subject.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, setup_.creator.c_str());
  }

  BookSetup setup_;
  BookGeometry page_;
  std::string family_;
  std::unique_ptr<IndexFiler> filer_;
  std::vector<BookEntry> entries_;
  int pages_ = 0;
};

}  // namespace

// The first failing check is returned, and *out is assigned only after the last one, so a failure
// leaves it as it was.
Status MakeBookWriter(const BookSetup& setup, std::unique_ptr<BookWriter>* out) {
  BookGeometry page;
  if (Status fits =
          BookGeometryFor(setup.paper.width, setup.paper.height, setup.settings.columns, &page);
      !fits.ok()) {
    return fits;
  }
  std::string family;
  if (Status found = ResolveBookFamily(setup.settings.font, &family); !found.ok()) return found;
  std::unique_ptr<IndexFiler> filer;
  if (Status made = IndexFiler::Make(setup.settings.filing, &filer); !made.ok()) return made;
  *out = std::make_unique<BookPdfWriter>(setup, page, std::move(family), std::move(filer));
  return Status::Ok();
}

}  // namespace torv
