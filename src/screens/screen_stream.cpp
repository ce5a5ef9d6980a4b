/*
 * Cuts written bytes into runs between carriage returns and line feeds and puts each run on the
 * screen, while row_ and column_ carry the position from one call to the next. NewLine moves that
 * position and counts lines towards the next refresh. ScreenPrintContext supplies a factory that
 * makes such a stream when the print run asks for one.
 */
#include "screens/screen_stream.h"

#include <algorithm>

namespace torv {

Status ScreenStream::Write(std::string_view bytes, size_t* written) {
  *written = bytes.size();
  Screen& screen = session_.screen();
  size_t start = 0;
  while (start < bytes.size()) {
    size_t stop = bytes.find_first_of("\r\n", start);
    std::string_view run =
        bytes.substr(start, stop == std::string_view::npos ? stop : stop - start);
    if (!run.empty()) {
      screen.Write(row_, column_, run, session_.current_attr);
      // Held one past the last column: with 80 columns, 5 bytes written at column 79 leave 81, not
      // 84.
      column_ = std::min(column_ + static_cast<int>(run.size()), kScreenColumns + 1);
    }
    if (stop == std::string_view::npos) break;
    if (bytes[stop] == '\n') {
      NewLine();
    } else {
      column_ = 1;
    }
    start = stop + 1;
  }
  screen.SetCursor(row_, column_);
  return Status::Ok();
}

void ScreenStream::NewLine() {
  if (row_ >= kScreenTextRows) {
    session_.screen().ScrollUp(1, kScreenTextRows, session_.current_attr);
    row_ = kScreenTextRows;
  } else {
    ++row_;
  }
  column_ = 1;
  if (++lines_since_refresh_ >= kScreenTextRows) {
    lines_since_refresh_ = 0;
    session_.console.Refresh();
  }
}

PrintContext ScreenPrintContext(Session& session) {
  PrintContext context{session.files, session.ports, session.suite};
  context.forms_width = session.fwidth;
  context.forms_length = session.flength;
  // The lambda refers to the session, which must outlive the context.
  context.open_screen = [&session](std::unique_ptr<OutputStream>* out) {
    *out = std::make_unique<ScreenStream>(session);
    return Status::Ok();
  };
  return context;
}

}  // namespace torv
