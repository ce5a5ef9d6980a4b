#include "output/book_pages.h"

#include "output/pdf_writers.h"
#include "platform/collation_locale.h"
#include "platform/cp437.h"
#include "program_version.h"
#include "session/report_types.h"

namespace torv {
namespace {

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

Status MakeBookPages(const WriterSetup& setup, std::unique_ptr<PageWriter>* out) {
  if (!setup.context.book) return Status::Invalid("the run was not asked for a book");
  const BookChoice& choice = *setup.context.book;
  BookSetup book;
  book.paper_width = choice.paper_width;
  book.paper_height = choice.paper_height;
  book.columns = choice.columns;
  book.title = choice.title ? *choice.title : Cp437TextToUtf8(setup.title);
  book.headnote = choice.headnote;
  book.font_family = choice.font_family;
  book.report_name = std::string(ReportTypeName(setup.report_type));
  book.reference_form = FormOf(setup.report_type);
  book.first_folio = setup.first_folio;
  book.name_order = setup.name_order;
  book.filing = choice.filing;
  book.filing.locale = CollationLocale();
  book.creator = std::string("torvridx ") + kProgramVersion;
  PdfPageSetup pdf;
  pdf.book = book;
  return MakePdfWriter(kBookFormat, pdf, out);
}

}  // namespace torv
