// The screen's output of a run from a script, which goes to standard output: the carriage return
// that puts the screen's cursor at the start of its row is dropped, so standard output holds the
// screen's lines, each ended by a blank and a line feed.
#pragma once

#include <memory>

#include "platform/file_system.h"

namespace torv {

// The screen's output on a stream of text lines: the carriage return it begins with is dropped.
class ScreenLinesStream : public OutputStream {
 public:
  explicit ScreenLinesStream(std::unique_ptr<OutputStream> stream) : stream_(std::move(stream)) {}
  using OutputStream::Write;
  Status Write(std::string_view bytes, size_t* written) override;
  Status Close() override { return stream_->Close(); }

 private:
  std::unique_ptr<OutputStream> stream_;
  bool begun_ = false;
};

}  // namespace torv
