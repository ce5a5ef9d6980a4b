/*
 * Pads, cuts and trims byte texts with blanks; the in-place functions take the width from the
 * length of the text they overwrite, so a caller sizes it first.
 */
#include "session/text_fields.h"

#include <algorithm>

namespace torv {

std::string TrimmedName(std::string_view stored) {
  size_t end = stored.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view()
                                                   : stored.substr(0, end + 1));
}

void LeftJustifyInto(std::string& stored, std::string_view text) {
  size_t length = stored.size();
  stored.assign(text.substr(0, std::min(length, text.size())));
  stored.resize(length, ' ');
}

std::string RightAligned(std::string_view text, size_t width) {
  std::string column(width, ' ');
  RightAlignInto(column, text);
  return column;
}

void RightAlignInto(std::string& column, std::string_view text) {
  size_t width = column.size();
  if (text.size() >= width) {
    column.replace(0, width, text.substr(text.size() - width));
    return;
  }
  // text must not view column's own bytes, since the blanks go in before text is copied. "abc" in
  // 5 columns gets 2 blanks.
  size_t blanks = width - text.size();
  std::fill_n(column.begin(), blanks, ' ');
  std::copy(text.begin(), text.end(), column.begin() + static_cast<std::ptrdiff_t>(blanks));
}

}  // namespace torv
