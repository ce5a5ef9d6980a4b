#include "output/layout_limits.h"

#include <algorithm>
#include <string>

#include "output/key_question.h"
#include "output/output_messages.h"
#include "session/number_text.h"

namespace torv {
namespace {

bool Refuse(PrintJob& job, int column, const std::string& text) {
  job.session.Beep();
  AskOneKey(job.session, column, text);
  job.session.LastKeyCode = keys::kEsc;
  return false;
}

}  // namespace

int MinimumFormsLength(const DecodedOptions& o) {
  // A page ends once a line passes flength - BB - 2 - (BF with page numbers). A page heading
  // (BT blank lines, the column heading, BH blank lines) must stay within that, or the page
  // would end within its own heading and the next page begin another one, without end. The
  // first page's longer heading may be split: the page ends within it and the print goes on.
  return o.BT + 1 + o.BH + 2 + o.BB + (o.PN ? o.BF : 0);
}

int MaximumPageWidth(const DecodedOptions& o) {
  // A margin of a whole line leaves no room for any text.
  if (std::max(o.IMG, o.OMG) >= kLineTextLength) return o.IMG + o.OMG;
  return kLineTextLength + o.IMG + o.OMG;
}

bool CheckLayoutLimits(PrintJob& job) {
  const DecodedOptions& o = job.options;
  if (o.PW > MaximumPageWidth(o)) {
    std::string text = std::string(message::kPageWidth.text) + MessageNumber(o.PW) +
                       std::string(message::kLineLimitBut) + MessageNumber(MaximumPageWidth(o)) +
                       std::string(message::kLineLimitEnd);
    return Refuse(job, message::kPageWidth.column, text);
  }
  int forms_length = job.session.flength;
  if (forms_length < MinimumFormsLength(o)) {
    std::string text = std::string(message::kFormsLength.text) + MessageNumber(forms_length) +
                       std::string(message::kBut) + MessageNumber(MinimumFormsLength(o)) +
                       std::string(message::kFormsLengthEnd);
    return Refuse(job, message::kFormsLength.column, text);
  }
  return true;
}

}  // namespace torv
