/*
 * Turns a print run's settings and facts into the setup of a typeset book and hands it to the PDF
 * writer's maker. The run's book choices are copied first, because the headnote is read from that
 * copy and the paper and title fall back to defaults when it holds none. A failure at any step
 * comes back as the returned status.
 */
#include "output/book_pages.h"

#include "output/headnote_file.h"
#include "output/pdf_writers.h"
#include "platform/collation_locale.h"
#include "platform/cp437.h"
#include "platform/message_catalogue.h"
#include "platform/paper.h"
#include "program_version.h"
#include "session/report_types.h"

namespace torv {
namespace {

// A report type that is not found gets the page-and-person form, as do the numbered and descendant
// chart forms, which leave the switch by break.
BookReferenceForm FormOf(int report_type) {
  const ReportType* type = FindReportType(report_type);
  if (type == nullptr) return BookReferenceForm::kPageAndPerson;
  switch (type->reference_form) {
    case ReferenceForm::kFamilyGroup:
      return BookReferenceForm::kFamilyGroup;
    case ReferenceForm::kChartPosition:
      return BookReferenceForm::kChartPosition;
    case ReferenceForm::kNumbers:
    case ReferenceForm::kDescendantChart:
      break;
  }
  return BookReferenceForm::kPageAndPerson;
}

}  // namespace

Status MakeBookPages(const WriterSetup& setup, RunWriters* out) {
  // The lines below dereference the optional book settings, so a run without them has to be turned
  // away first.
  if (!setup.context.book) return Status::Invalid("the run was not asked for a book");
  BookSetup book;
  book.settings = *setup.context.book;
  if (Status read = ReadHeadnote(setup.context.files, book.settings, &book.headnote); !read.ok()) {
    return read;
  }
  book.paper = book.settings.paper ? *book.settings.paper : SystemPaper();
  // A title from the user is taken as it stands, while the index title is in code page 437 and has
  // to be converted to UTF-8.
  book.title = book.settings.title ? *book.settings.title : Cp437TextToUtf8(setup.title);
  book.report_name = std::string(ReportTypeName(setup.report_type));
  book.reference_form = FormOf(setup.report_type);
  book.first_folio = setup.first_folio;
  book.name_order = setup.name_order;
  // Set on the book's own copy of the settings, so the run's context keeps its filing choice
  // unchanged.
  book.settings.filing.locale = CollationLocale();
  book.creator = std::string("torvridx ") + kProgramVersion;
  book.language = ChooseMessageLanguage(book.settings.language);
  return MakePdfWriter(kBookFormat, std::move(book), out);
}

}  // namespace torv
