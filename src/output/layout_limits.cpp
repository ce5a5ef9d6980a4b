#include "output/layout_limits.h"

#include <algorithm>
#include <string>

#include "output/line_text.h"
#include "session/number_text.h"

namespace torv {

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

std::optional<LineMessage> LayoutRefusal(const DecodedOptions& o, int forms_length) {
  if (o.PW > MaximumPageWidth(o)) {
    return LineMessage{message::kPageWidth.column, std::string(message::kPageWidth.text) +
                                                       MessageNumber(o.PW) +
                                                       std::string(message::kLineLimitBut) +
                                                       MessageNumber(MaximumPageWidth(o)) +
                                                       std::string(message::kLineLimitEnd)};
  }
  if (forms_length < MinimumFormsLength(o)) {
    return LineMessage{message::kFormsLength.column,
                       std::string(message::kFormsLength.text) + MessageNumber(forms_length) +
                           std::string(message::kBut) + MessageNumber(MinimumFormsLength(o)) +
                           std::string(message::kFormsLengthEnd)};
  }
  return std::nullopt;
}

}  // namespace torv
