/*
 * Appends one report line to the output, cut to the layout's width.
 */
#include "output/text_page_writer.h"

#include <algorithm>

namespace torv {

void TextPageWriter::Line(std::string_view page_line, std::string& out) {
  // A negative width counts as 0, leaving only the line end.
  size_t length = static_cast<size_t>(std::max(layout_.max_line_width, 0));
  out.append(page_line.substr(0, std::min(length, page_line.size())));
  out += layout_.line_end;
}

}  // namespace torv
