/*
 * Fits the columns to the page: a text width below the required one is widened, then spare width
 * is shared out, and the result is held against the layout limits and the forms width. Each step
 * uses the widths settled before it, so their order matters. A declined question ends in
 * kAbandoned, a refusal in kFailed.
 */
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

FitResult FitPage(const DecodedOptions& o, const ColumnNeeds& needs, const FormsToFit& forms,
                  PrintDialog& dialog) {
  FitResult result;
  PageFit& fit = result.fit;
  int required = needs.required_width;
  fit.page_width = o.PW;
  fit.text_width = o.PW - o.IMG - o.OMG;
  if (fit.text_width < required) {
    int page_width = o.IMG + required + o.OMG;
    // Without has_page_width the page is widened unasked.
    if (forms.has_page_width &&
        !dialog.AskToContinue(
            WidthQuestion(message::kPageWidth, o.PW, page_width, message::kPageWidthEnd))) {
      result.outcome = Outcome::kAbandoned;
      return result;
    }
    fit.page_width = page_width;
    fit.text_width = required;
  }
  int shown = needs.optional_columns;
  fit.gap = (fit.text_width - required) / (shown + 1);
  // The name takes its own share and the division's remainder: 10 spare with 2 optional columns
  // gives gaps of 3 and NW + 4.
  fit.name_width = o.NW + (fit.text_width - required) - shown * fit.gap;
  // Widening can pass a limit that o.PW kept.
  DecodedOptions widened = o;
  widened.PW = static_cast<int16_t>(fit.page_width);
  if (std::optional<LineMessage> refusal = LayoutRefusal(widened, forms.length)) {
    dialog.ShowRefusal(*refusal);
    result.outcome = Outcome::kFailed;
    return result;
  }
  if (!forms.checks_width) return result;

  // Only the larger margin counts: margins 10 and 5 with text 70 need 80, not 85.
  int margin = std::max(o.IMG, o.OMG);
  if (margin + fit.text_width <= forms.width) return result;
  if (!dialog.AskToContinue(WidthQuestion(message::kFormsWidth, forms.width,
                                          margin + fit.text_width, message::kFormsWidthEnd))) {
    result.outcome = Outcome::kAbandoned;
    return result;
  }
  dialog.ShowLinesCut(margin + fit.text_width, forms.width);
  return result;
}

}  // namespace torv
