/*
 * Fits the index columns to the page by working directly on the print job: the widened PW and NW
 * go back into its options, the gap and text width into its page state. Questions come in order,
 * page width before forms width, and giving up at either one ends the fit with false.
 */
#include <algorithm>
#include <string>

#include "output/key_question.h"
#include "output/layout_limits.h"
#include "output/output_messages.h"
#include "output/page_layout.h"
#include "session/number_text.h"

namespace torv {
namespace {

// The width of each optional column, without its gap.
inline constexpr int kRidWidth = 7;
inline constexpr int kSexWidth = 5;
inline constexpr int kYearDateWidth = 6;
inline constexpr int kFullDateWidth = 13;
inline constexpr int kLabelWidth = 12;
inline constexpr int kFixedWidth = 4;

// Esc or "N": the user gives up; the print is abandoned.
bool GoesOn(PrintJob& job, int column, const std::string& text) {
  Key key = AskOneKey(job.session, column, text);
  if (IsEsc(key) || AnswerLetter(key) == 'N') {
    // An "N" is recorded as Esc, so code that looks only at LastKeyCode sees the same abandon.
    job.session.LastKeyCode = keys::kEsc;
    return false;
  }
  return true;
}

std::string WidthQuestion(const MessageText& start, int has, int required, std::string_view end) {
  return std::string(start.text) + MessageNumber(has) + std::string(message::kBut) +
         MessageNumber(required) + std::string(end);
}

}  // namespace

bool CheckPageWidth(PrintJob& job, int ref_column_width) {
  DecodedOptions& o = job.options;
  // An INDEX file sorted by RID first shows the RID column whatever the option says.
  int id = (o.ID || job.rid_first) ? 1 : 0;
  int date = o.OY ? kYearDateWidth : kFullDateWidth;
  int text_width = o.PW - o.IMG - o.OMG;
  // Each option multiplies its column's width, so 0 removes the column. With NW 30, the RID
  // column, both dates at 6 and a reference column of 10, the line needs 30 + 7 + 12 + 10 + 4 =
  // 63.
  int required = o.NW + kRidWidth * id + kSexWidth * o.SX + date * o.BD + date * o.DD +
                 kLabelWidth * o.RL + ref_column_width + kFixedWidth;
  if (text_width < required) {
    int page_width = o.IMG + required + o.OMG;
    std::string question =
        WidthQuestion(message::kPageWidth, o.PW, page_width, message::kPageWidthEnd);
    if (!GoesOn(job, message::kPageWidth.column, question)) return false;
    o.PW = static_cast<int16_t>(page_width);
    text_width = required;
  }
  int shown = id + o.SX + o.BD + o.DD + o.RL;
  int gap = (text_width - required) / (shown + 1);
  // The name column takes its own share plus the division's remainder: 10 spare with 2 columns
  // shown gives gaps of 3 and adds 4 to NW.
  o.NW += (text_width - required) - shown * gap;
  job.page.ColumnGap = gap;
  job.page.TextWidth = text_width;
  job.page.LineLength = text_width;
  // Takes only the job, so the fitted widths must be stored in it first.
  if (!CheckLayoutLimits(job)) return false;
  // A report file has no forms to outgrow; its lines have their own limit, MaxLineWidth.
  if (job.output.OutputKind == output_kind::kFile) return true;

  int margin = std::max(o.IMG, o.OMG);
  if (margin + text_width > job.session.fwidth) {
    std::string question = WidthQuestion(message::kFormsWidth, job.session.fwidth,
                                         margin + text_width, message::kFormsWidthEnd);
    // Going on changes no width: SendLine cuts the line, so a margin of 8 and text of 76 on forms
    // of 80 lose the last 4 columns.
    if (!GoesOn(job, message::kFormsWidth.column, question)) return false;
  }
  return true;
}

}  // namespace torv
