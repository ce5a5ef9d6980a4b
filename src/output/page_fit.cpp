#include "output/page_fit.h"

#include <algorithm>
#include <string>

#include "output/layout_limits.h"
#include "session/number_text.h"

namespace torv {
namespace {

LineMessage WidthQuestion(const MessageText& start, int has, int required, std::string_view end) {
  return {start.column, std::string(start.text) + MessageNumber(has) + std::string(message::kBut) +
                            MessageNumber(required) + std::string(end)};
}

}  // namespace

Outcome FitPage(PrintJob& job, const ColumnNeeds& needs) {
  DecodedOptions& o = job.options;
  int required = needs.required_width;
  int text_width = o.PW - o.IMG - o.OMG;
  if (text_width < required) {
    int page_width = o.IMG + required + o.OMG;
    if (!job.dialog.AskToContinue(
            WidthQuestion(message::kPageWidth, o.PW, page_width, message::kPageWidthEnd))) {
      return Outcome::kAbandoned;
    }
    o.PW = static_cast<int16_t>(page_width);
    text_width = required;
  }
  int shown = needs.optional_columns;
  int gap = (text_width - required) / (shown + 1);
  o.NW += (text_width - required) - shown * gap;
  job.page.ColumnGap = gap;
  job.page.TextWidth = text_width;
  job.page.LineLength = text_width;
  if (std::optional<LineMessage> refusal = LayoutRefusal(o, job.context.forms_length)) {
    job.dialog.ShowRefusal(*refusal);
    return Outcome::kFailed;
  }
  if (!job.output.destination.kind->checks_forms_width) return Outcome::kDone;

  int margin = std::max(o.IMG, o.OMG);
  int fwidth = job.context.forms_width;
  if (margin + text_width <= fwidth) return Outcome::kDone;
  if (!job.dialog.AskToContinue(WidthQuestion(message::kFormsWidth, fwidth, margin + text_width,
                                              message::kFormsWidthEnd))) {
    return Outcome::kAbandoned;
  }
  job.dialog.ShowLinesCut(margin + text_width, fwidth);
  return Outcome::kDone;
}

}  // namespace torv
