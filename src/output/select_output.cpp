#include "output/select_output.h"

#include <string>

#include "output/open_output.h"
#include "platform/devices.h"
#include "platform/visible_text.h"
#include "session/text_fields.h"
#include "settings/book_options.h"

namespace torv {
namespace {

// The report file name, edited and kept in the block's slot; nullopt on Esc.
std::optional<std::string> AskReportFileName(PrintJob& job) {
  std::vector<std::string>& names = job.context().suite.FileNames;
  std::string missing_slot(14, ' ');
  std::string& stored =
      slot::kReportFile < static_cast<int>(names.size()) ? names[slot::kReportFile] : missing_slot;
  std::optional<std::string> typed = job.dialog().AskReportFileName(stored);
  if (!typed) return std::nullopt;
  LeftJustifyInto(stored, *typed);
  return stored;
}

// A report file whose name ends in ".pdf" holds the report's pages or, when the user asks for it,
// the book with TORVBOOK.OPT's settings (a file that cannot be read is told, and the
// destination asked again).
Outcome ChoosePdfStyle(PrintJob& job, const DestinationKind& kind, const std::string& name,
                       Destination* destination) {
  job.context().book.reset();
  *destination = ResolveDestination(job.context(), kind, name);
  if (kind.name_from != NameSource::kReportFileQuestion || destination->format != PageFormat::kPdf) return Outcome::kDone;
  std::optional<PdfStyle> style = job.dialog().AskPdfStyle();
  if (!style) return Outcome::kAbandoned;
  if (*style == PdfStyle::kPages) return Outcome::kDone;
  BookSettings settings;
  if (Status read = ReadBookOptionFile(job.context().files, &settings); !read.ok()) {
    job.dialog().ShowRefusal({1, read.message()});
    return Outcome::kFailed;
  }
  job.context().book = std::move(settings);
  *destination = ResolveDestination(job.context(), kind, name);
  return Outcome::kDone;
}

// Opens the destination and prepares it: the printer's set-up texts, or the start of the
// screen's first row.
Status OpenAndPrepare(PrintJob& job, const Destination& destination) {
  job.dialog().ShowProgress({message::kOpening.column,
                             std::string(message::kOpening.text) + VisibleText(destination.name)});
  job.DiscardChannel();  // still open from an earlier attempt
  std::unique_ptr<OutputStream> stream;
  Status opened = OpenDestination(job.context(), destination, &stream);
  if (!opened.ok()) return opened;
  return job.StartOutput(destination, std::move(stream));
}

// A destination whose pages cannot be made is refused with the reason; any other failure is
// the destination's own "Unable to open".
void TellOpenFailure(PrintJob& job, const Destination& destination, const Status& opened) {
  if (opened.message_id() == MessageId(message::EngineMessage::kPagesCannotBeMade)) {
    job.dialog().ShowRefusal({1, opened.message()});
  } else {
    job.dialog().ShowOpenFailure(destination.name, opened);
  }
}

// The name of the kind's destination, from where its row says; nullopt when the user cancels.
std::optional<std::string> NameOf(PrintJob& job, const DestinationKind& kind,
                                  const std::string& stored) {
  switch (kind.name_from) {
    case NameSource::kOwnDevice:
      return std::string(OwnDeviceName(kind));
    case NameSource::kPrinterDestination:
      return stored;
    case NameSource::kReportFileQuestion:
      return AskReportFileName(job);
  }
  return std::nullopt;
}

}  // namespace

Outcome SelectOutput(PrintJob& job) {
  std::string stored(job.context().suite.FileName(slot::kPrinterDestination));
  // A stored destination that names a kind's own device (the screen) goes there without a
  // question.
  const DestinationKind* kind = &KindOfDevice(FindDevice(stored));
  bool ask = kind->name_from != NameSource::kOwnDevice;
  for (;;) {
    if (ask) {
      std::optional<OutputKind> chosen = job.dialog().AskDestination();
      if (!chosen) return Outcome::kAbandoned;
      kind = &KindOf(*chosen);
    }
    std::optional<std::string> name = NameOf(job, *kind, stored);
    if (!name) return Outcome::kAbandoned;
    Destination destination;
    Outcome style = ChoosePdfStyle(job, *kind, *name, &destination);
    if (style == Outcome::kAbandoned) return style;
    if (style == Outcome::kFailed) {
      ask = true;
      continue;
    }
    Status opened = OpenAndPrepare(job, destination);
    if (opened.ok()) return Outcome::kDone;
    TellOpenFailure(job, destination, opened);
    if (!kind->retries_open) return Outcome::kFailed;
    ask = true;
  }
}

Outcome OpenGivenOutput(PrintJob& job, const Destination& destination) {
  Status opened = OpenAndPrepare(job, destination);
  if (opened.ok()) return Outcome::kDone;
  TellOpenFailure(job, destination, opened);
  return Outcome::kFailed;
}

}  // namespace torv
