// The screen as an output stream: bytes are written as cells in the colours set last, from the
// stream's own position, which starts at the top left; a carriage return goes to column 1 and a
// line feed starts the next row. Rows 1-24 scroll up when a line feed leaves row 24; row 25, the
// message line, is never written or moved, whatever the questions on it do with the cursor. The
// cursor is left where the output stands. Nothing wraps: what passes column 80 is dropped. Writing
// never fails. The console is refreshed once a screenful of lines has gone by (and by every wait
// for a key), so that a long index does not redraw the terminal line by line.
#pragma once

#include <memory>
#include <string_view>

#include "output/print_context.h"
#include "platform/file_system.h"
#include "session/session.h"

namespace torv {

inline constexpr int kScreenTextRows = 24;

class ScreenStream : public OutputStream {
 public:
  explicit ScreenStream(Session& session) : session_(session) {}
  using OutputStream::Write;
  Status Write(std::string_view bytes, size_t* written) override;
  Status Close() override { return Status::Ok(); }

 private:
  void NewLine();

  Session& session_;
  int row_ = 1;
  int column_ = 1;
  int lines_since_refresh_ = 0;
};

// The print run's view of the program: the session's services and forms, with the screen as
// this stream.
PrintContext ScreenPrintContext(Session& session);

}  // namespace torv
