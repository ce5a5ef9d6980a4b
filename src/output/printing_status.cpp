/*
 * Composes the printing status from the report type's name and shows it centred through the job's
 * session.
 */
#include <string>

#include "forms/message_line.h"
#include "output/output_messages.h"
#include "output/page_layout.h"
#include "session/number_text.h"
#include "session/report_types.h"

namespace torv {

void ShowPrintingStatus(PrintJob& job) {
  std::string_view name = ReportTypeName(job.ReportType);
  std::string text =
      std::string(message::kPrinting) + std::string(name) + std::string(message::kIndexSuffix);
  // Centred on the 80-column line.
  double half = static_cast<double>(text.size()) / 2.0;
  // A text of 24 characters has half 12 and starts at column 28; an odd length leaves a half for
  // RoundHalfEven to settle.
  int column = 40 - static_cast<int>(RoundHalfEven(half));
  ShowMessage(job.session, column, text);
}

}  // namespace torv
