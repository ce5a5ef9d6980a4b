#include "output/book_pages.h"

#include "output/book_page_writer.h"
#include "platform/collation_locale.h"
#include "platform/cp437.h"
#include "platform/paper.h"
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

Status ChoosePaper(const std::optional<std::string>& name, BookSetup* setup) {
  std::optional<Paper> paper = name ? PaperNamed(*name) : SystemPaper();
  if (!paper) return Status::Invalid("the paper \"" + *name + "\" is not known");
  setup->paper_width = paper->width;
  setup->paper_height = paper->height;
  return Status::Ok();
}

Status ChooseHeadnote(const std::optional<std::string>& headnote, FileSystem& files,
                      BookSetup* setup) {
  if (!headnote) return Status::Ok();
  if (*headnote == "none") {
    setup->headnote = "";
    return Status::Ok();
  }
  std::string text;
  Status read = files.ReadWholeFile(*headnote, &text);
  if (!read.ok()) {
    return Status::IoError("the headnote " + *headnote + " cannot be read: " + read.message());
  }
  setup->headnote = text;
  return Status::Ok();
}

}  // namespace

Status MakeBookPages(const BookChoice& choice, const BookRunFacts& facts, FileSystem& files,
                     std::unique_ptr<PageWriter>* out) {
  BookSetup setup;
  if (Status paper = ChoosePaper(choice.paper, &setup); !paper.ok()) return paper;
  if (Status headnote = ChooseHeadnote(choice.headnote, files, &setup); !headnote.ok()) {
    return headnote;
  }
  setup.columns = choice.columns;
  setup.title = choice.title ? *choice.title : Cp437TextToUtf8(facts.index_title);
  setup.report_name = std::string(ReportTypeName(facts.report_type));
  setup.reference_form = FormOf(facts.report_type);
  setup.font_family = choice.font;
  setup.first_folio = facts.first_folio;
  setup.name_order = facts.name_order;
  setup.collation_locale = CollationLocale();
  setup.creator = std::string("torvridx ") + kProgramVersion;
  std::unique_ptr<BookWriter> book;
  if (Status made = MakeBookWriter(setup, &book); !made.ok()) return made;
  *out = std::make_unique<BookPageWriter>(std::move(book));
  return Status::Ok();
}

}  // namespace torv
