/*
 * Builds a run's page writer by using the destination's format as an index into a constant table
 * of maker functions, then calling the one found.
 */
#include "output/page_formats.h"

#include <array>

#include "output/book_pages.h"
#include "output/pdf_writer_factory.h"
#include "output/text_page_writer.h"
#include "output/web_pages.h"
#include "platform/enum_indexed_table.h"

namespace torv {
namespace {

// Needs destination.kind to be set, as start_text is called through it.
Status MakeTextPages(const WriterSetup& setup, RunWriters* out) {
  const Destination& destination = setup.destination;
  TextLayout layout;
  layout.start = destination.kind->start_text(setup.context);
  layout.max_line_width = destination.line_width;
  layout.line_end = destination.line_end;
  out->pages = std::make_unique<TextPageWriter>(std::move(layout));
  return Status::Ok();
}

struct PageFormatRow {
  PageFormat format;
  Status (*make_writer)(const WriterSetup& setup, RunWriters* out);
};

constexpr std::array<PageFormatRow, 4> kFormats = {{
    {PageFormat::kText, MakeTextPages},
    {PageFormat::kPdf, MakePdfPages},
    {PageFormat::kBook, MakeBookPages},
    {PageFormat::kWeb, MakeWebPages},
}};

// The lookup goes by position and never compares the format field, so a misplaced row would make
// the wrong writer.
static_assert(RowsInKeyOrder(kFormats, &PageFormatRow::format),
              "the page formats stand in the order of PageFormat");

}  // namespace

Status MakePageWriter(const WriterSetup& setup, RunWriters* out) {
  // at() throws for a value past the last row.
  return kFormats.at(static_cast<size_t>(setup.destination.format)).make_writer(setup, out);
}

}  // namespace torv
